// The player's statistics file in the data directory (~/.local/share/quintaro/
// statistics.json): the trainer setting and the lifetime figures of the play, kept between
// runs. JSON, one object (the README lists the fields):
//   { "format": "Quintaro statistics", "version": 2, "trainer": false,
//     "lifetime": { "hands": 0, "staked": 0, ... } }
// written whole and atomically. A file that cannot be read or understood is set aside
// beside it (statistics.json.damaged) and the player starts again from the defaults.
#pragma once

#include "PlayRecorder.h"

#include <QString>

#include <string>

struct StoredStatistics {
    bool trainer = false;
    PlayFigures lifetime;

    bool operator==(const StoredStatistics&) const = default;
};

class StatisticsFile {
public:
    explicit StatisticsFile(QString path) : path_(std::move(path)) {}
    // The file in the player's data directory; empty where there is none (no home).
    static QString DefaultPath();

    const QString& Path() const { return path_; }

    // What the file holds; the defaults when there is no file yet. A damaged or unreadable
    // file is renamed to Path() + ".damaged" (replacing an older one there), and `notice`
    // is set to a sentence for the status line; nothing else on the disk changes.
    StoredStatistics Load(std::string& notice) const;
    // Writes the whole file anew, making its directory if need be; false when it could not
    // be written, with the old file as it was.
    bool Save(const StoredStatistics& statistics) const;

private:
    QString path_;
};
