// Writing a whole file so that the disk holds either the whole old file or the whole new
// one, never a part, and no temporary file is left behind.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to a temporary file beside `path`, syncs it and renames it over `path`.
// False, with the old file as it was, when any step fails (a full disk, a quota, an I/O
// error, a directory that cannot be written).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);
