// The player's preferences and each game's lifetime figures as kept in the statistics file,
// shared by every copy of the game that runs at the same time (a second start from the menu,
// a second desktop). Each save adds this copy's hands since its last save to what the file
// holds then, game by game, under a lock beside the file, so that no copy's hands are written
// over by another's; a Reset empties one game's figures in the file, and the other copies add
// only that game's hands played after it. A file of a later version is never changed, and a
// damaged one is set aside under a name of its own. What went wrong is said once, as a notice
// for the status line.
// The saves run on a thread of their own, one at a time and in the order of the changes, so
// that the lock and the disk never hold up the play; the changes made while one runs go into
// the next. The store waits for them before it goes, so a hand played just before the game
// ends is in the file.
#pragma once

#include "StatisticsFile.h"
#include "StatisticsSave.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <optional>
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
    ~StatisticsStore();
    StatisticsStore(const StatisticsStore&) = delete;
    StatisticsStore& operator=(const StatisticsStore&) = delete;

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

    // Each change is saved at once, off the calling thread; it shows in Lifetime() at once.
    void SetPreferences(const PlayerPreferences& preferences);
    void AddHand(std::string_view game, const PlayedHand& hand);
    // Starts the game's lifetime figures again from zero; the other games' stay.
    void ResetLifetime(std::string_view game);
    // `saved` is called on the store's thread after each save, whose outcome may change what
    // the store tells: a notice, FiguresKept(), and Lifetime() where the save brought other
    // copies' hands (then its argument is true).
    void OnSaved(std::function<void(bool figuresChanged)> saved)
    {
        savedCallback_ = std::move(saved);
    }
    // Returns once every change is in the file, or its save failed.
    void WaitForSaves();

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
    void StartSave();
    void Finish(int number, const StatisticsSaveOutcome& outcome);
    bool SetAside();
    void SaySetAside(const QString& name);
    void CannotSetAside();
    void SayNotSaved();

    StatisticsFile file_;
    State state_ = State::Kept;
    PlayerPreferences preferences_;
    GameFigures lifetime_;
    // The file as this copy last read or wrote it.
    StoredStatistics saved_;
    // What this copy has to add to the file at its next save, and the save under way.
    StatisticsChanges unsaved_;
    std::optional<StatisticsChanges> saving_;
    std::future<StatisticsSaveOutcome> savingOutcome_;
    int saveNumber_ = 0;
    // Where a save's outcome comes back to, on the store's thread.
    QObject receiver_;
    std::function<void(bool)> savedCallback_;
    bool notSavedSaid_ = false;
    std::optional<StatisticsNotice> notice_;
};
