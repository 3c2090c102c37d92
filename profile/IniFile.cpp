#include "IniFile.h"

#include "AtomicFile.h"
#include "IniProfileText.h"
#include "PlatformError.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Read-only means we may not write it, and also that its owner's write permission is off:
// that is how a player marks a file or folder read-only, and the mark then holds for an
// administrator too, whom the system would let through.
bool IsReadOnly(const QFileInfo& info)
{
    return !info.isWritable() || !info.permission(QFileDevice::WriteOwner);
}

} // namespace

IniFile::IniFile(std::string path)
    : path_(std::move(path))
{
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const
{
    const std::optional<QByteArray> bytes = ReadWholeFile(QString::fromStdString(path_));
    if (!bytes)
        return std::string(defaultValue);
    return FindProfileValue(View(*bytes), section, key).value_or(std::string(defaultValue));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const PlatformError refused = PlatformError::CannotWrite(path_);
    const QString path = QString::fromStdString(path_);
    const QFileInfo file(path);

    // The file is replaced in its directory, so both must be writable.
    if (IsReadOnly(QFileInfo(file.absolutePath())))
        throw refused;
    QByteArray old;
    if (file.exists()) {
        // An existing file that cannot be read is never replaced by one that lacks its text.
        std::optional<QByteArray> bytes = IsReadOnly(file) ? std::nullopt : ReadWholeFile(path);
        if (!bytes)
            throw refused;
        old = std::move(*bytes);
    }

    const std::string text = WithProfileValue(View(old), section, key, value);
    if (!WriteFileAtomically(path, QByteArray::fromStdString(text)))
        throw refused;
}
