/*
 * Moves the statistics between the disk and memory, leaving their JSON form to StatisticsJson and
 * the atomic write to AtomicFile. No file is kept open between calls: each one starts again from
 * the path.
 */
#include "StatisticsFile.h"

#include "StatisticsJson.h"
#include "profile/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString StatisticsFile::DefaultPath()
{
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dataDir.isEmpty() ? QString() : dataDir + QStringLiteral("/statistics.json");
}

StatisticsReading StatisticsFile::Read() const
{
    QFile file(path_);
    // No file yet is not damage: the reading is the default one.
    if (!file.exists())
        return {};
    // A file that is there but cannot be opened counts as damaged, so it is not mistaken for a
    // missing one.
    if (!file.open(QIODevice::ReadOnly))
        return {StatisticsReading::Kind::Damaged, {}};
    return ReadStatisticsJson(file.readAll());
}

QString StatisticsFile::SetAside() const
{
    const QString firstName = QFileInfo(path_).fileName() + QStringLiteral(".damaged");
    const QDir directory = QFileInfo(path_).absoluteDir();
    // QFile::rename never replaces an existing file: a name taken meanwhile is passed over.
    for (int number = 1; number < 10000; ++number) {
        const QString name =
            number == 1 ? firstName : firstName + QLatin1Char('.') + QString::number(number);
        if (directory.exists(name))
            continue;
        if (QFile::rename(path_, directory.filePath(name)))
            return name;
        // The name is still free, so the rename failed for another reason and higher numbers would
        // not help. If it has been taken since the check above, the loop tries the next.
        if (!directory.exists(name))
            return {}; // not for want of a free name
    }
    return {};
}

bool StatisticsFile::Save(const StoredStatistics& statistics) const
{
    // DefaultPath() gives an empty path where there is no data directory.
    if (path_.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    return WriteFileAtomically(path_, StatisticsJson(statistics));
}
