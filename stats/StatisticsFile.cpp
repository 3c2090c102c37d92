#include "StatisticsFile.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <optional>

namespace {

const QString Format = QStringLiteral("Quintaro statistics");
constexpr int Version = 1;

std::optional<StoredStatistics> Parse(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value("format") != Format || object.value("version") != Version)
        return std::nullopt;
    StoredStatistics statistics;
    const QJsonValue trainer = object.value("trainer");
    if (!trainer.isUndefined() && !trainer.isBool())
        return std::nullopt;
    statistics.trainer = trainer.toBool(false);
    return statistics;
}

} // namespace

QString StatisticsFile::DefaultPath()
{
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dataDir.isEmpty() ? QString() : dataDir + QStringLiteral("/statistics.json");
}

StoredStatistics StatisticsFile::Load(std::string& notice) const
{
    QFile file(path_);
    if (!file.exists())
        return {};
    std::optional<StoredStatistics> statistics;
    if (file.open(QIODevice::ReadOnly))
        statistics = Parse(file.readAll());
    file.close();
    if (statistics)
        return *statistics;
    // Set aside, never deleted: the player may want the old figures back by hand.
    const QString aside = path_ + QStringLiteral(".damaged");
    QFile::remove(aside);
    notice = QFile::rename(path_, aside)
        ? "The statistics file was damaged; it is kept as statistics.json.damaged."
        : "The statistics file cannot be read; the statistics start again.";
    return {};
}

bool StatisticsFile::Save(const StoredStatistics& statistics) const
{
    if (path_.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QJsonObject object{{"format", Format}, {"version", Version},
                             {"trainer", statistics.trainer}};
    return WriteFileAtomically(path_, QJsonDocument(object).toJson(QJsonDocument::Indented));
}
