// One save of the statistics file: what this copy changed since its last save, added under
// the lock beside the file to what the file holds then. It touches nothing but the file and
// its lock, so it runs on a thread of its own while the player plays on.
#pragma once

#include "StatisticsFile.h"
#include "StoredStatistics.h"

#include <QString>

#include <functional>
#include <set>
#include <string>

// What this copy changed since its last save, in the order it happened: the games' figures
// reset, then the hands played.
struct StatisticsChanges {
    // The player's settings as the save starts (the store sets them then), and which of them
    // this copy changed: only those are written over what the other copies chose.
    PlayerPreferences preferences;
    bool trainer = false;
    bool sound = false;
    bool game = false;
    std::set<std::string, std::less<>> resets;
    GameFigures hands;

    bool Empty() const;
    void AddHand(const std::string& game, const PlayedHand& hand);
    void Reset(const std::string& game);
    // Adds changes made after these: a reset among them empties these hands of its game. The
    // settings are the store's to set when the save starts.
    void Append(const StatisticsChanges& later);
    // The figures `lifetime` become with these changes.
    void ApplyTo(GameFigures& lifetime) const;
};

struct StatisticsSaveOutcome {
    enum class Kind {
        Saved,        // `written` is what the file holds now
        NotSaved,     // the lock or the file could not be had: the changes are still to save
        LaterVersion, // a later version wrote the file meanwhile: not ours to change any more
        Unreadable,   // damaged, and it could not be set aside
    };
    Kind kind = Kind::NotSaved;
    StoredStatistics written;
    // The name a damaged file was set aside under, before this save; empty when none was.
    QString setAsideAs;
};

// Writes `changes` into the file, under its lock. `lastSaved` is what this copy last read or
// wrote: it goes on where the file was damaged since.
StatisticsSaveOutcome SaveStatistics(const StatisticsFile& file, const StatisticsChanges& changes,
                                     const StoredStatistics& lastSaved);

// The lock beside the statistics file, which every copy takes while it reads and writes it.
QString StatisticsLockPath(const QString& path);
// How long a copy waits for that lock: another copy holds it only while it reads and writes
// the file, a few milliseconds; a copy that was killed holding it leaves a stale lock, which
// QLockFile takes over.
constexpr int StatisticsLockWaitMilliseconds = 2000;
