// A small file system of its own, mounted over a temporary directory and filled to its last
// block, so that a write there fails as it does on a full disk. Mounting needs root, as the
// test command has; elsewhere a test that needs it is skipped.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

class FullVolume {
public:
    FullVolume()
    {
        if (!dir_.isValid())
            return;
        const QByteArray path = QFile::encodeName(dir_.path());
        if (::mount("quintaro-test", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=256k,mode=0755") == 0)
            mounted_ = true;
        else
            why_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~FullVolume()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullVolume(const FullVolume&) = delete;
    FullVolume& operator=(const FullVolume&) = delete;

    bool Mounted() const { return mounted_; }
    QString WhyNot() const { return why_; }
    QString Path() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }

    // Takes every free block with a file of its own; true once a write has found no room.
    bool Fill() const
    {
        const int fd = ::open(QFile::encodeName(FilePath(".filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        static const char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

    // What the volume holds besides the filler, hidden files included.
    QStringList Entries() const
    {
        QStringList entries = QDir(Path()).entryList(QDir::AllEntries | QDir::Hidden
                                                     | QDir::NoDotAndDotDot);
        entries.removeAll(".filler");
        return entries;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};

// Skips the test where no volume can be mounted (not root).
#define QNTARO_REQUIRE_FULL_VOLUME(volume)                                                     \
    do {                                                                                       \
        if (!(volume).Mounted())                                                               \
            QSKIP(qPrintable("a small volume cannot be mounted here: " + (volume).WhyNot()));  \
    } while (false)
