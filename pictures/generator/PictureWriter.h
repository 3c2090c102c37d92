// Saves the drawn pictures as PNG files, or uncompressed (RawPicture) where the window shows
// them as it opens, and lists them in the .qrc files that compile them in.
#pragma once

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QSaveFile>
#include <QString>
#include <QStringList>

class PictureWriter {
public:
    explicit PictureWriter(const QString& outputDir);

    // Saves `image` as <group>/<name>.png; false if the file could not be written.
    bool Save(const QString& group, const QString& name, const QImage& image);
    // Saves `image`, and a cursor's hotspot, uncompressed as <group>/<name>.qraw.
    bool SaveRaw(const QString& group, const QString& name, const QImage& image,
                 QPoint hotspot = {});
    // Saves data the program reads in place, uncompressed, as <group>/<name>; its length must
    // be a whole number of 32-bit words, so that the pictures after it stay aligned.
    bool SaveData(const QString& group, const QString& name, const QByteArray& data);
    // Writes pictures.qrc listing every PNG saved so far, and raw-pictures.qrc listing the
    // uncompressed pictures, which are compiled in without compression.
    bool WriteResourceLists();

    // The first file that could not be written, and why; empty while all went well.
    QString Failure() const { return failure_; }

private:
    bool WriteList(const QString& fileName, const QStringList& files);
    // Commits a file written through QSaveFile, recording why it failed if it did.
    bool Commit(QSaveFile& file, const QString& relative);
    bool Fail(const QString& relative, const QString& reason);

    QDir dir_;
    QStringList files_;
    QStringList rawFiles_;
    QString failure_;
};
