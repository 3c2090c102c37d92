// An icon made of picture files of known sizes, each read the first time a size it serves
// is asked for. QIcon::addFile reads every file at once, and lets the image reader ask every
// image plugin about the file, which loads them all: start-up time and memory spent on sizes
// that may never be shown.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class FileIconEngine : public QIconEngine {
public:
    struct File {
        QSize size;
        QString path;
    };

    using Reader = QImage (*)(const QString& path);

    FileIconEngine(QList<File> files, Reader read);

    QIconEngine* clone() const override;
    QString key() const override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // The sizes of the files, read or not; the files stand for the normal, off look.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;

private:
    // The file that serves `size`: the smallest that covers it, else the largest.
    const File* BestFile(const QSize& size) const;
    // Reads the file that serves `size` into the pictures read so far, unless done already.
    void ReadFor(const QSize& size);

    QList<File> files_;
    Reader readFile_;
    QList<QString> read_;
    QIcon pictures_; // the files read so far, which pick the look for each mode and state
};
