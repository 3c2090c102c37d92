// What the statistics file holds, and what reading it found.
#pragma once

#include "PlayFigures.h"
#include "PlayerPreferences.h"

#include <QJsonObject>

#include <functional>
#include <map>
#include <string>

// Each game's lifetime figures, by the game's id (GameVariant::id); a game never played has
// none.
using GameFigures = std::map<std::string, PlayFigures, std::less<>>;

struct StoredStatistics {
    PlayerPreferences preferences;
    GameFigures lifetime;
    // The figures of games that this version does not deal, as the file holds them: kept
    // for the version that wrote them.
    QJsonObject otherGames = {};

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
    // Sound: what the file holds. LaterVersion: its preferences where it has them in the
    // place this version keeps them. Otherwise the defaults.
    StoredStatistics statistics;
};
