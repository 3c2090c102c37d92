// The player's statistics file in the data directory (~/.local/share/quintaro/
// statistics.json): the player's preferences and the lifetime figures of the play, kept between
// runs. JSON, one object (the README lists the fields):
//   { "format": "Quintaro statistics", "version": 2, "trainer": false,
//     "lifetime": { "hands": 0, "staked": 0, ... } }
// written whole and atomically. This layer reads and writes the file and sets a damaged one
// aside; StatisticsStore decides when, and keeps every running copy's hands.
#pragma once

#include "PlayRecorder.h"
#include "PlayerPreferences.h"

#include <QString>

struct StoredStatistics {
    PlayerPreferences preferences;
    PlayFigures lifetime;

    bool operator==(const StoredStatistics&) const = default;
};

// What reading the file found.
struct StatisticsReading {
    enum class Kind {
        NoFile,       // none yet: the defaults
        Sound,        // read whole
        LaterVersion, // a file of ours that a later version wrote: not ours to change
        Damaged,      // not readable, or not understood
    };
    Kind kind = Kind::NoFile;
    // Sound: what the file holds. LaterVersion: its trainer setting where it has one in the
    // place this version keeps it. Otherwise the defaults.
    StoredStatistics statistics;
};

class StatisticsFile {
public:
    explicit StatisticsFile(QString path) : path_(std::move(path)) {}
    // The file in the player's data directory; empty where there is none (no home).
    static QString DefaultPath();

    const QString& Path() const { return path_; }

    // Reads the file; changes nothing on the disk.
    StatisticsReading Read() const;
    // Renames the file to the first name of statistics.json.damaged, statistics.json.damaged.2,
    // .3 ... that is free, so that no file set aside earlier is ever replaced. The name it
    // took (without the directory); empty when it could not be renamed.
    QString SetAside() const;
    // Writes the whole file anew, making its directory if need be; false when it could not
    // be written, with the old file as it was.
    bool Save(const StoredStatistics& statistics) const;

private:
    QString path_;
};
