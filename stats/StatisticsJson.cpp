#include "StatisticsJson.h"

#include "FiguresJson.h"
#include "StatisticsKeys.h"
#include "game/GameVariant.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <optional>
#include <sstream>

namespace {

using K = StatisticsKeys;

const QString Format = QStringLiteral("Quintaro statistics");
// 1: the trainer setting only; 2: and the classic game's lifetime figures; 3: and the game
// dealt at start, and each game's figures by its id. All are read.
constexpr int Version = 3;

const GameVariant& ClassicGame() { return GameVariants().front(); }

// The game dealt at start: one that this version does not deal is the classic game.
std::string GameOfPreference(const QJsonValue& value)
{
    const GameVariant* game = FindGameVariant(value.toString().toStdString());
    return std::string((game ? *game : ClassicGame()).id);
}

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

// One game's figures, as many final hands as its pay table has categories.
std::optional<PlayFigures> ParseFigures(const QJsonValue& value, const PayTable& payTable)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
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
        && ReadMoney(costliest[K::Cost], figures.costliest.cost) && best <= payTable.Rows();
    figures.bestFinalHand = int(best);
    const QJsonArray finalHands = object.value(K::FinalHands).toArray();
    sound = sound && finalHands.size() == payTable.Categories();
    for (std::size_t i = 0; sound && i < std::size_t(payTable.Categories()); ++i)
        sound = ReadCount(finalHands[qsizetype(i)], figures.finalHands[i]);
    const QJsonArray dealt = costliest.value(K::Dealt).toArray();
    sound = sound && dealt.size() == qsizetype(figures.costliest.dealt.size());
    // While there is no costliest hold its deal is all 0; one that cost something was dealt
    // five cards, which the statistics window names.
    const int lowestCode = figures.costliest.cost > 0 ? 1 : 0;
    for (std::size_t i = 0; sound && i < figures.costliest.dealt.size(); ++i) {
        const int code = dealt[qsizetype(i)].toInt(-1);
        sound = code >= lowestCode && code <= payTable.DeckCards();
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

// The lifetime figures of a file of `version`: none in version 1, the classic game's in
// version 2, each game's by its id from version 3. False when they are not sound.
bool ParseLifetime(const QJsonValue& lifetime, int version, StoredStatistics& statistics)
{
    if (version == 2) {
        const std::optional<PlayFigures> classic = ParseFigures(lifetime, ClassicGame().payTable);
        if (classic)
            statistics.lifetime.emplace(ClassicGame().id, *classic);
        return classic.has_value();
    }
    if (version < 3)
        return true;
    if (!lifetime.isObject())
        return false;
    const QJsonObject games = lifetime.toObject();
    for (auto played = games.begin(); played != games.end(); ++played) {
        const std::string id = played.key().toStdString();
        const GameVariant* known = FindGameVariant(id);
        if (!known) {
            if (!played.value().isObject())
                return false; // not a game's figures
            statistics.otherGames.insert(played.key(), played.value());
            continue;
        }
        const std::optional<PlayFigures> figures = ParseFigures(played.value(), known->payTable);
        if (!figures)
            return false;
        statistics.lifetime.emplace(id, *figures);
    }
    return true;
}

} // namespace

StatisticsReading ReadStatisticsJson(const QByteArray& bytes)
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
    const QJsonValue soundOn = object.value(K::Sound);
    const QJsonValue game = object.value(K::Game);
    const PlayerPreferences preferences{trainer.toBool(false), GameOfPreference(game),
                                        soundOn.toBool(false)};
    if (version.toDouble() > Version) {
        // Ours, but not a layout this version knows: read the settings whose place it can
        // still recognise, and leave the rest to the version that wrote it.
        return {StatisticsReading::Kind::LaterVersion, {preferences, {}, {}}};
    }
    if (version.toInt(0) < 1 || version.toDouble() != version.toInt(0))
        return damaged;
    if ((!trainer.isUndefined() && !trainer.isBool()) || (!soundOn.isUndefined() && !soundOn.isBool())
        || (!game.isUndefined() && !game.isString()))
        return damaged;
    StatisticsReading sound{StatisticsReading::Kind::Sound, {preferences, {}, {}}};
    if (!ParseLifetime(object.value(K::Lifetime), version.toInt(), sound.statistics))
        return damaged;
    return sound;
}

QByteArray StatisticsJson(const StoredStatistics& statistics)
{
    QJsonObject lifetime = statistics.otherGames;
    for (const auto& [id, figures] : statistics.lifetime) {
        const GameVariant* game = FindGameVariant(id);
        if (!game)
            continue; // no game of this version: nothing it could have played
        std::ostringstream json;
        WriteFiguresJson(json, figures, game->payTable.Categories());
        lifetime.insert(QString::fromStdString(id),
                        QJsonDocument::fromJson(QByteArray::fromStdString(json.str())).object());
    }
    const QJsonObject object{{K::Format, Format},
                             {K::Version, Version},
                             {K::Trainer, statistics.preferences.trainer},
                             {K::Sound, statistics.preferences.sound},
                             {K::Game, QString::fromStdString(statistics.preferences.game)},
                             {K::Lifetime, lifetime}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}
