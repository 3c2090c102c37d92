// Saves the drawn pictures as PNG files and lists them in the .qrc file that compiles them in.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

class PictureWriter {
public:
    explicit PictureWriter(const QString& outputDir);

    // Saves `image` as <group>/<name>.png; false if the file could not be written.
    bool save(const QString& group, const QString& name, const QImage& image);
    // Writes pictures.qrc listing every picture saved so far.
    bool writeResourceList() const;

private:
    QDir m_dir;
    QStringList m_files;
};
