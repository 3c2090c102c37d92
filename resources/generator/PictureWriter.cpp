/*
 * Saves pictures below one output directory and remembers the relative path of each one that
 * succeeded. writeResourceLists turns the remembered paths into .qrc files, so it must be called
 * after the last save. The paths are relative to the directory that also holds the lists.
 */
#include "PictureWriter.h"

#include "RawPicture.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

PictureWriter::PictureWriter(const QString& outputDir)
    : m_dir(outputDir)
{
}

bool PictureWriter::save(const QString& group, const QString& name, const QImage& image)
{
    const QString relative = group + '/' + name + ".png";
    if (!m_dir.mkpath(group) || !image.save(m_dir.filePath(relative), "PNG"))
        return false;
    m_files.append(relative);
    return true;
}

bool PictureWriter::saveRaw(const QString& group, const QString& name, const QImage& image,
                            QPoint hotspot)
{
    const QString relative = group + '/' + name + ".qraw";
    if (!m_dir.mkpath(group))
        return false;
    // Without commit() the target file is not touched, so an early return leaves no partial
    // picture.
    QSaveFile file(m_dir.filePath(relative));
    if (!file.open(QIODevice::WriteOnly) || file.write(RawPicture::Encode(image, hotspot)) < 0
        || !file.commit())
        return false;
    m_rawFiles.append(relative);
    return true;
}

bool PictureWriter::writeResourceLists() const
{
    return writeList("pictures.qrc", m_files) && writeList("raw-pictures.qrc", m_rawFiles);
}

bool PictureWriter::writeList(const QString& fileName, const QStringList& files) const
{
    // QSaveFile: a build interrupted half-way never leaves a truncated list behind.
    QSaveFile file(m_dir.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // PictureSet looks its pictures up under this prefix, as in ":/pictures/cards/".
    out << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const QString& relative : files)
        out << "    <file>" << relative << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    // The stream has its own buffer; text still in it would miss the commit.
    out.flush();
    return file.commit();
}
