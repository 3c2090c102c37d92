// The player's preferences and each game's lifetime figures as kept in the statistics file,
// shared by every copy of the game that runs at the same time (a second start from the menu,
// a second desktop). Each save adds this copy's hands since its last save to what the file
// holds then, game by game, under a lock beside the file, so that no copy's hands are written
// over by another's; a Reset empties one game's figures in the file, and the other copies add
// only that game's hands played after it. A file of a later version is never changed, and a
// damaged one is set aside under a name of its own. What went wrong is said once, as a notice
// for the status line.
#pragma once

#include "StatisticsFile.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <set>
#include <string>
#include <string_view>

struct StatisticsNotice {
    QString text;
    // A part of the text (a directory's path) that may be shortened in the middle where the
    // place that shows the text is too narrow; empty when there is none.
    QString shortenable;

    bool operator==(const StatisticsNotice&) const = default;
};

class StatisticsStore {
    // Its notices and reasons are in the player's language.
    Q_DECLARE_TR_FUNCTIONS(StatisticsStore)

public:
    // The file at `path`; an empty path keeps nothing (no data directory).
    explicit StatisticsStore(QString path);

    // Reads what the file holds; a damaged file is set aside. Call once, first.
    void Load();

    const PlayerPreferences& Preferences() const { return preferences_; }
    // The lifetime figures of the game of id `game` (GameVariant::id) in the file as last
    // read or written, with this copy's hands that could not be written yet; empty for a game
    // not played. Valid until the next change.
    const PlayFigures& Lifetime(std::string_view game) const;
    // False while the figures are not being kept: the file is of a later version, cannot be
    // read, or cannot be written.
    bool FiguresKept() const { return state_ == State::Kept; }
    // Why not, in a sentence for the statistics window; empty while they are kept.
    QString WhyNotKept() const;
    const QString& Path() const { return file_.Path(); }

    // Each change is saved at once.
    void SetPreferences(const PlayerPreferences& preferences);
    void AddHand(std::string_view game, const PlayedHand& hand);
    // Starts the game's lifetime figures again from zero; the other games' stay.
    void ResetLifetime(std::string_view game);

    // What the player has not been told yet, once; nothing when all is well.
    std::optional<StatisticsNotice> TakeNotice();

private:
    enum class State {
        Kept,
        NotSaved,     // the last save failed; the next hand's save tries again
        LaterVersion, // never written
        Unreadable,   // damaged, and could not be set aside: never written
    };
    void Save();
    bool SetAside();
    void CannotSetAside();
    void SayNotSaved();

    StatisticsFile file_;
    State state_ = State::Kept;
    PlayerPreferences preferences_;
    GameFigures lifetime_;
    // The file as this copy last read or wrote it.
    StoredStatistics saved_;
    // What this copy has to add to the file at its next save, and the games it reset since.
    GameFigures unsaved_;
    std::set<std::string, std::less<>> resetsUnsaved_;
    // The settings this copy changed since its last save: only those are written over what
    // the other copies chose.
    bool trainerUnsaved_ = false;
    bool soundUnsaved_ = false;
    bool gameUnsaved_ = false;
    bool notSavedSaid_ = false;
    std::optional<StatisticsNotice> notice_;
};
