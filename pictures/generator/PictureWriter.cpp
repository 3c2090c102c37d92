/*
 * Writes files into group folders below one output folder and remembers their relative paths. Save
 * fills the list of PNG files, while SaveRaw goes through SaveData and so shares its length check
 * and its list. WriteResourceLists turns the two lists into .qrc files, so it has to come after
 * the last save.
 */
#include "PictureWriter.h"

#include "pictures/RawPicture.h"

#include <QImageWriter>
#include <QTextStream>

PictureWriter::PictureWriter(const QString& outputDir)
    : dir_(outputDir)
{
}

bool PictureWriter::Save(const QString& group, const QString& name, const QImage& image)
{
    const QString relative = group + '/' + name + ".png";
    // mkpath also succeeds when the folder is already there, so each save can simply ask for it.
    if (!dir_.mkpath(group))
        return Fail(relative, "its folder could not be made");
    QImageWriter writer(dir_.filePath(relative), "png");
    if (!writer.write(image))
        return Fail(relative, writer.errorString());
    // Added only once the file is written, so the resource list names no picture that failed.
    files_.append(relative);
    return true;
}

bool PictureWriter::SaveRaw(const QString& group, const QString& name, const QImage& image,
                            QPoint hotspot)
{
    return SaveData(group, name + ".qraw", RawPicture::Encode(image, hotspot));
}

bool PictureWriter::SaveData(const QString& group, const QString& name, const QByteArray& data)
{
    const QString relative = group + '/' + name;
    // Checked before the disk is touched, so data of a wrong length leaves neither a folder nor a
    // file.
    if (data.size() % 4 != 0)
        return Fail(relative, "its length is not a whole number of 32-bit words");
    if (!dir_.mkpath(group))
        return Fail(relative, "its folder could not be made");
    QSaveFile file(dir_.filePath(relative));
    if (!file.open(QIODevice::WriteOnly))
        return Fail(relative, file.errorString());
    file.write(data);
    if (!Commit(file, relative))
        return false;
    rawFiles_.append(relative);
    return true;
}

bool PictureWriter::WriteResourceLists()
{
    // If the first list fails, the second is not tried.
    return WriteList("pictures.qrc", files_) && WriteList("raw-pictures.qrc", rawFiles_);
}

bool PictureWriter::WriteList(const QString& fileName, const QStringList& files)
{
    // QSaveFile: a build interrupted half-way never leaves a truncated list behind.
    QSaveFile file(dir_.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return Fail(fileName, file.errorString());
    QTextStream out(&file);
    out << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const QString& relative : files)
        out << "    <file>" << relative << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    // The stream has a buffer of its own; its text must reach the file before Commit flushes and
    // renames it.
    out.flush();
    return Commit(file, fileName);
}

bool PictureWriter::Commit(QSaveFile& file, const QString& relative)
{
    // QSaveFile::commit() would write out its buffer itself but lose a failure there (a full
    // disk), and rename a short file into place: the buffer is written out here first.
    if (!file.flush() || !file.commit())
        return Fail(relative, file.errorString());
    return true;
}

bool PictureWriter::Fail(const QString& relative, const QString& reason)
{
    // Later failures do not replace the first message. The result is false in any case, so callers
    // can return it directly.
    if (failure_.isEmpty())
        failure_ = dir_.filePath(relative) + ": " + reason;
    return false;
}
