// Saves the drawn pictures as PNG files, or uncompressed (RawPicture) where the window shows
// them as it opens, and lists them in the .qrc files that compile them in.
#pragma once

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

class PictureWriter {
public:
    explicit PictureWriter(const QString& outputDir);

    // Saves `image` as <group>/<name>.png; false if the file could not be written.
    bool save(const QString& group, const QString& name, const QImage& image);
    // Saves `image`, and a cursor's hotspot, uncompressed as <group>/<name>.qraw.
    bool saveRaw(const QString& group, const QString& name, const QImage& image,
                 QPoint hotspot = {});
    // Writes pictures.qrc listing every PNG saved so far, and raw-pictures.qrc listing the
    // uncompressed pictures, which are compiled in without compression.
    bool writeResourceLists() const;

private:
    bool writeList(const QString& fileName, const QStringList& files) const;

    QDir m_dir;
    QStringList m_files;
    QStringList m_rawFiles;
};
