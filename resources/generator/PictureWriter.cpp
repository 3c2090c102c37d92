#include "PictureWriter.h"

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

bool PictureWriter::writeResourceList() const
{
    // QSaveFile: a build interrupted half-way never leaves a truncated list behind.
    QSaveFile file(m_dir.filePath("pictures.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const QString& relative : m_files)
        out << "    <file>" << relative << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    out.flush();
    return file.commit();
}
