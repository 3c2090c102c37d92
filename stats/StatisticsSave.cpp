/*
 * Gathers what one copy of the game changes between saves and merges it into the statistics file.
 * Changes build up as resets and hand totals by game; a save takes the lock, reads the file
 * afresh, lays the changes over what it finds and writes the result back. The outcome starts as
 * NotSaved, so an early return without another kind tells the caller to keep its changes.
 */
#include "StatisticsSave.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

bool StatisticsChanges::Empty() const
{
    return !trainer && !sound && !game && resets.empty() && hands.empty();
}

void StatisticsChanges::AddHand(const std::string& game, const PlayedHand& hand)
{
    hands[game].Add(hand);
}

void StatisticsChanges::Reset(const std::string& game)
{
    // Hands counted before the reset go, since ApplyTo() adds whatever is left here after erasing:
    // 5 hands, a reset, then 2 more leave 2.
    hands.erase(game);
    resets.insert(game);
}

void StatisticsChanges::Append(const StatisticsChanges& later)
{
    trainer = trainer || later.trainer;
    sound = sound || later.sound;
    game = game || later.game;
    // Resets come before the later hands are added; the other way round they would erase those
    // too.
    for (const std::string& reset : later.resets)
        Reset(reset);
    for (const auto& [id, figures] : later.hands)
        hands[id].Add(figures);
}

void StatisticsChanges::ApplyTo(GameFigures& lifetime) const
{
    for (const std::string& reset : resets)
        lifetime.erase(reset);
    for (const auto& [id, figures] : hands)
        lifetime[id].Add(figures);
}

QString StatisticsLockPath(const QString& path) { return path + QStringLiteral(".lock"); }

StatisticsSaveOutcome SaveStatistics(const StatisticsFile& file, const StatisticsChanges& changes,
                                     const StoredStatistics& lastSaved)
{
    using Kind = StatisticsSaveOutcome::Kind;
    StatisticsSaveOutcome outcome;
    QDir().mkpath(QFileInfo(file.Path()).absolutePath()); // for the lock, the first time
    // Held until return, so no other copy can write between the read and the save below.
    QLockFile lock(StatisticsLockPath(file.Path()));
    if (!lock.tryLock(StatisticsLockWaitMilliseconds))
        return outcome;
    // What the file holds now, with what every other copy has added since this one last
    // read it.
    StoredStatistics merged;
    const StatisticsReading reading = file.Read();
    switch (reading.kind) {
    case StatisticsReading::Kind::NoFile:
        merged.preferences = changes.preferences; // removed by the player: the figures start again
        break;
    case StatisticsReading::Kind::Sound:
        merged = reading.statistics;
        break;
    case StatisticsReading::Kind::LaterVersion:
        outcome.kind = Kind::LaterVersion;
        return outcome;
    case StatisticsReading::Kind::Damaged:
        // Damaged since this copy last read it: the figures this copy knew go on.
        outcome.setAsideAs = file.SetAside();
        if (outcome.setAsideAs.isEmpty()) {
            outcome.kind = Kind::Unreadable;
            return outcome;
        }
        // lastSaved lacks these changes, so ApplyTo() below counts them just once.
        merged = lastSaved;
        merged.preferences = changes.preferences;
        break;
    }
    if (changes.trainer)
        merged.preferences.trainer = changes.preferences.trainer;
    if (changes.sound)
        merged.preferences.sound = changes.preferences.sound;
    if (changes.game)
        merged.preferences.game = changes.preferences.game;
    changes.ApplyTo(merged.lifetime);
    if (!file.Save(merged))
        return outcome;
    outcome.kind = Kind::Saved;
    outcome.written = std::move(merged);
    return outcome;
}
