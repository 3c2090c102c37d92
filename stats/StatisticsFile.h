// The player's statistics file in the data directory (~/.local/share/quintaro/
// statistics.json): the player's preferences and each game's lifetime figures, kept between
// runs. JSON, one object (the README lists the fields):
//   { "format": "Quintaro statistics", "version": 3, "trainer": false, "sound": false,
//     "game": "quintaro",
//     "lifetime": { "quintaro": { "hands": 0, "staked": 0, ... }, "deuces-wild": { ... } } }
// written whole and atomically. A file of version 2, the classic game's figures alone, reads
// as the figures of "quintaro". This layer reads and writes the file (its bytes are
// StatisticsJson's) and sets a damaged one aside; StatisticsStore decides when, and keeps
// every running copy's hands.
#pragma once

#include "PlayRecorder.h"
#include "StoredStatistics.h"

#include <QString>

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
