#include "AtomicFile.h"

#include <QSaveFile>

#include <unistd.h>

namespace {

// Whether what was written to the temporary file is on the disk. QSaveFile keeps a short text
// in its buffer until commit(), and commit() then renames the file over the old one even when
// writing out that buffer failed (a full disk): the old file would be replaced by an empty
// one. So the buffer is written out here, where its failure can be seen, and synced, where a
// file system that allocates late reports a full disk or an I/O error.
bool WrittenToDisk(QSaveFile& out)
{
    return out.flush() && ::fsync(out.handle()) == 0;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()
           && WrittenToDisk(out) && out.commit();
    // On failure the temporary file goes with `out`; the old file stays as it was.
}
