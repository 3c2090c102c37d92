#include "StatisticsFile.h"

#include "AtomicFile.h"
#include "FiguresJson.h"
#include "StatisticsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>
#include <optional>
#include <sstream>

namespace {

using K = StatisticsKeys;

const QString Format = QStringLiteral("Quintaro statistics");
// 1: the trainer setting only; 2: and the lifetime figures. Both are read.
constexpr int Version = 2;

// Reads a whole number of the figures; false when it is missing, not whole, or negative
// where it cannot be.
bool ReadCount(const QJsonValue& value, std::int64_t& count, bool mayBeNegative = false)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Doubles hold whole numbers exactly up to 2^53: far beyond any play.
    if (number != std::floor(number) || std::abs(number) > 9.0e15)
        return false;
    if (number < 0 && !mayBeNegative)
        return false;
    count = static_cast<std::int64_t>(number);
    return true;
}

bool ReadMoney(const QJsonValue& value, double& amount)
{
    if (!value.isDouble() || value.toDouble() < 0)
        return false;
    amount = value.toDouble();
    return true;
}

std::optional<unsigned> MaskOfSlots(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    unsigned mask = 0;
    for (const QJsonValue slot : value.toArray()) {
        const int number = slot.toInt(0);
        if (number < 1 || number > 5)
            return std::nullopt;
        mask |= 1u << (number - 1);
    }
    return mask;
}

std::optional<PlayFigures> ParseFigures(const QJsonObject& object)
{
    PlayFigures figures;
    const QJsonObject doubleUps = object.value(K::DoubleUps).toObject();
    const QJsonObject holds = object.value(K::Holds).toObject();
    const QJsonObject costliest = holds.value(K::Costliest).toObject();
    std::int64_t best = 0;
    bool sound = ReadCount(object[K::Hands], figures.hands)
        && ReadCount(object[K::Staked], figures.staked) && ReadCount(object[K::Paid], figures.paid)
        && ReadCount(object[K::BestFinalHand], best)
        && ReadCount(object[K::BiggestPayout], figures.biggestPayout)
        && ReadCount(doubleUps[K::Offered], figures.doubleUpsOffered)
        && ReadCount(doubleUps[K::Taken], figures.doubleUpsTaken)
        && ReadCount(doubleUps[K::Won], figures.doubleUpsWon)
        && ReadCount(doubleUps[K::Lost], figures.doubleUpsLost)
        && ReadCount(doubleUps[K::Net], figures.doubleUpNet, true)
        && ReadCount(holds[K::Best], figures.bestHolds)
        && ReadCount(holds[K::Other], figures.otherHolds)
        && ReadMoney(holds[K::GivenAway], figures.givenAway)
        && ReadMoney(costliest[K::Cost], figures.costliest.cost) && best <= 9;
    figures.bestFinalHand = int(best);
    const QJsonArray finalHands = object.value(K::FinalHands).toArray();
    sound = sound && finalHands.size() == qsizetype(figures.finalHands.size());
    for (std::size_t i = 0; sound && i < figures.finalHands.size(); ++i)
        sound = ReadCount(finalHands[qsizetype(i)], figures.finalHands[i]);
    const QJsonArray dealt = costliest.value(K::Dealt).toArray();
    sound = sound && dealt.size() == qsizetype(figures.costliest.dealt.size());
    for (std::size_t i = 0; sound && i < figures.costliest.dealt.size(); ++i) {
        const int code = dealt[qsizetype(i)].toInt(-1);
        sound = code >= 0 && code <= 52;
        figures.costliest.dealt[i] = code;
    }
    const std::optional<unsigned> held = MaskOfSlots(costliest.value(K::Held));
    const std::optional<unsigned> bestHold = MaskOfSlots(costliest.value(K::Best));
    if (!sound || !held || !bestHold)
        return std::nullopt;
    figures.costliest.held = *held;
    figures.costliest.best = *bestHold;
    return figures;
}

StatisticsReading Parse(const QByteArray& bytes)
{
    const StatisticsReading damaged{StatisticsReading::Kind::Damaged, {}};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return damaged;
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(K::Version);
    if (object.value(K::Format) != Format || !version.isDouble())
        return damaged;
    const QJsonValue trainer = object.value(K::Trainer);
    if (version.toDouble() > Version) {
        // Ours, but not a layout this version knows: read the one setting whose place it
        // can still recognise, and leave the rest to the version that wrote it.
        StatisticsReading later{StatisticsReading::Kind::LaterVersion, {}};
        later.statistics.preferences.trainer = trainer.toBool(false);
        return later;
    }
    if (version.toInt(0) < 1 || version.toDouble() != version.toInt(0))
        return damaged;
    if (!trainer.isUndefined() && !trainer.isBool())
        return damaged;
    StatisticsReading sound{StatisticsReading::Kind::Sound, {}};
    sound.statistics.preferences.trainer = trainer.toBool(false);
    if (version.toInt() >= 2) {
        std::optional<PlayFigures> lifetime = ParseFigures(object.value(K::Lifetime).toObject());
        if (!lifetime)
            return damaged;
        sound.statistics.lifetime = *lifetime;
    }
    return sound;
}

} // namespace

QString StatisticsFile::DefaultPath()
{
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dataDir.isEmpty() ? QString() : dataDir + QStringLiteral("/statistics.json");
}

StatisticsReading StatisticsFile::Read() const
{
    QFile file(path_);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {StatisticsReading::Kind::Damaged, {}};
    return Parse(file.readAll());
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
        if (!directory.exists(name))
            return {}; // not for want of a free name
    }
    return {};
}

bool StatisticsFile::Save(const StoredStatistics& statistics) const
{
    if (path_.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    std::ostringstream lifetime;
    WriteFiguresJson(lifetime, statistics.lifetime);
    const QJsonObject object{
        {K::Format, Format},
        {K::Version, Version},
        {K::Trainer, statistics.preferences.trainer},
        {K::Lifetime, QJsonDocument::fromJson(QByteArray::fromStdString(lifetime.str())).object()}};
    return WriteFileAtomically(path_, QJsonDocument(object).toJson(QJsonDocument::Indented));
}
