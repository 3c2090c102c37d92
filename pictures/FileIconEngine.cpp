/*
 * Serves an icon from a list of files with known sizes, reading a file only when a request first
 * needs it. BestFile chooses by the listed sizes alone; pixmap has ReadFor load that choice into
 * pictures_ before it asks there for the picture, and paint goes through pixmap. The size queries
 * read no file.
 */
#include "FileIconEngine.h"

#include "log/GameLog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

FileIconEngine::FileIconEngine(QList<File> files, Reader read)
    : files_(std::move(files)), readFile_(read)
{
}

QIconEngine* FileIconEngine::clone() const { return new FileIconEngine(*this); }

QString FileIconEngine::key() const { return QStringLiteral("FileIconEngine"); }

const FileIconEngine::File* FileIconEngine::BestFile(const QSize& size) const
{
    const auto area = [](const QSize& s) { return qint64(s.width()) * s.height(); };
    const File* smallestCovering = nullptr;
    const File* largest = nullptr;
    for (const File& file : files_) {
        if (!largest || area(file.size) > area(largest->size))
            largest = &file;
        const bool covers =
            file.size.width() >= size.width() && file.size.height() >= size.height();
        if (covers && (!smallestCovering || area(file.size) < area(smallestCovering->size)))
            smallestCovering = &file;
    }
    // With files of 16, 32 and 48, a request for 24 gets 32 and one for 64 gets 48; an empty list
    // gives null.
    return smallestCovering ? smallestCovering : largest;
}

void FileIconEngine::ReadFor(const QSize& size)
{
    const File* file = BestFile(size);
    if (!file || read_.contains(file->path))
        return;
    // Noted before the read, so that a file that fails is neither tried nor reported again.
    read_.append(file->path);
    const QImage picture = readFile_(file->path);
    if (!picture.isNull())
        pictures_.addPixmap(QPixmap::fromImage(picture));
    else
        qCWarning(lcQuintaro).noquote()
            << "The icon picture" << file->path << "could not be read; another size serves.";
}

void FileIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio()
                                          : qApp->devicePixelRatio();
    // A 16 by 16 rect at a ratio of 2 asks for 32 by 32 pixels.
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QPixmap FileIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    ReadFor(size);
    // At a ratio of 1 the icon hands the request to its engine as it stands: the caller
    // has already allowed for the screen's ratio.
    return pictures_.pixmap(size, 1.0, mode, state);
}

QSize FileIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const File* file = BestFile(size);
    if (!file)
        return {};
    QSize actual = file->size;
    // Sizes only shrink: a 48-pixel file answers 24 for a request of 24, but 48 for one of 64.
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QList<QSize> FileIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> sizes;
    // The files stand for the normal, off icon alone; other modes and states list no sizes.
    if (mode == QIcon::Normal && state == QIcon::Off)
        for (const File& file : files_)
            sizes.append(file.size);
    return sizes;
}
