// The table's session, without widgets: the game with its clock and randomness, the
// analysis that the hint and the trainer read, the session's recorder, the player's
// statistics file and preferences, and where the saved game lives. The window hands it the
// player's commands and shows what the game shows through TableView; whatever else changes
// is said by a signal.
#pragma once

#include "GameEventSignals.h"
#include "cardview/CardFace.h"
#include "game/GameEngine.h"
#include "game/GameVariant.h"
#include "game/Randomness.h"
#include "savegame/SavedGameFile.h"
#include "stats/StatisticsStore.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <string_view>

class PlatformError;
class PlayRecorder;
struct PlayedHand;
namespace Strategy {
class AnalysisTables;
}

class TableController : public QObject {
    Q_OBJECT

public:
    // `view` shows the table and answers the game's questions; it must outlive the
    // controller. The statistics live in the file at `statisticsPath` (none kept with an
    // empty path).
    TableController(TableView& view, const QString& statisticsPath, QObject* parent = nullptr);
    ~TableController() override;

    // Sets the table up in its start state and reads the statistics file, saying any
    // trouble with it: once, after the signals are connected.
    void Start();

    const GameEngine& Game() const { return game_; }
    // The game dealt: the classic one, or a casino game chosen from the Game menu.
    const GameVariant& Variant() const { return *variant_; }
    // Where backup and restore find the saved game: beside the executable at first.
    SavedGamePlace& SavedGame() { return savedGame_; }
    // The game's analysis tables, built when first needed.
    Strategy::AnalysisTables& Analysis() { return *Current().analysis; }
    // This session's play of the game, recorded from its events, and the game's lifetime
    // figures kept in the statistics file after each hand. Both are the current game's:
    // a reference is valid until the game changes (Lifetime's until the next hand, too).
    const PlayRecorder& Session() const { return *Current().recorder; }
    const PlayFigures& Lifetime() const { return statistics_->Lifetime(Variant().id); }
    // Why the lifetime figures are not being kept, in a sentence; empty while they are.
    QString WhyFiguresNotKept() const { return statistics_->WhyNotKept(); }
    // The statistics file is saved off the window's thread after each change; this returns
    // once every change is in it, or its save failed (for a tool that reads the file).
    void WaitForStatistics() { statistics_->WaitForSaves(); }
    // When on, a draw from a hold worth less than the best hold of the deal waits for the
    // player's answer to what it gives away.
    bool TrainerOn() const { return statistics_->Preferences().trainer; }
    // Whether the table's sounds are heard; off at first, so that a game started in an
    // office stays quiet.
    bool SoundOn() const { return statistics_->Preferences().sound; }
    // Seeds the shuffles from `start`, `start + 1`, ... instead of the time of day, so that a
    // tool deals the same hands on every run.
    void SeedShufflesFrom(std::uint64_t start) { clock_.fixed.emplace(start); }

    // What the player may do now, from the game's state (CommandsChanged says when it may
    // have changed). While one of the game's boxes waits for its answer, nothing that
    // changes the hand, the stake, the game or the saved game runs: the commands below
    // refuse, and the window disables them.
    bool BoxOpen() const { return game_.BoxOpen(); }
    // The stake and the game may be chosen.
    bool BetweenHands() const { return game_.BetweenHands(); }

public slots:
    // The player's answer to the game's open box (GameState::box).
    void Answer(BoxAnswer answer);
    // The deck's click: deals, or draws after the trainer's check.
    void DealOrDraw();
    void ChooseCard(int slot);
    void PointerOverCards();
    // Puts the best hold of a hand that waits for its draw on the table and gives its worth
    // (HintGiven); nothing at any other time.
    void ShowBestHold();
    void NewGame();
    // Deals the game of `id` from now, in a new game at its own stakes; kept for the next
    // run. An id of no game, or of the game dealt, changes nothing, nor does a choice while
    // a hand waits for its draw, a double-up is in play or a box is open: the hand's stake
    // and win are not lost.
    void ChooseGame(std::string_view id);
    // Between hands only, as the bet button offers it.
    void ChooseStake(int stake);
    void ChooseDeckBack(CardBack back);
    void BackUpGame();
    void RestoreGame();
    void SetTrainer(bool on);
    void SetSound(bool on);
    // Starts the current game's lifetime figures again from zero; the other games' stay.
    void ResetLifetimeFigures();

signals:
    // The game may have come to another state, where the player may do other things (see
    // BoxOpen and BetweenHands).
    void CommandsChanged();
    // The hint's hold is on the table: it keeps `cardsKept` cards and is worth `perDollar`
    // for each dollar staked. `chartLine` is the Expert chart's line for the deal (empty: the
    // chart discards everything, or the game has no chart), and `departs` whether perfect
    // play departs from the chart for this deal.
    void HintGiven(int cardsKept, double perDollar, const QString& chartLine, bool departs);
    // The stake is another: chosen, restored, or a game's start stake. Its menu item is to be
    // checked and the pay rows show what they pay at it.
    void StakeChanged(int stake);
    // Another game is dealt: its pay rows, stakes and name are to be shown; the stake is
    // the game's State().bet.
    void GameChanged(const GameVariant& game);
    void TrainerChanged(bool on);
    void SoundChanged(bool on);
    // What the player hears (see TableSound): a hand dealt and staked, a card turned for the
    // draw, the draw with its win (the final hand's payout, and its pay row's hand when it
    // won), a double-up card's outcome, and the box that says the money has run out, about to
    // open.
    void HandDealt();
    void CardTurned();
    void HandDrawn(std::int32_t win, HandKind kind);
    void DoubleUpDecided(bool won);
    void MoneyRanOut();
    // A hand ended, the lifetime figures were reset, or another game is dealt.
    void FiguresChanged();
    // Whether the lifetime figures are being kept; `why` not, empty while they are.
    void FiguresKeptChanged(const QString& why);
    // A trouble with the statistics file, or a restored stake the game does not offer, said
    // once, to stay in view until the next deal.
    void NoticeRaised(const StatisticsNotice& notice);
    // The deck's click deals a new hand: any notice gives way to its texts.
    void NewHandDealing();
    // Backup or restore failed, with the error its box shows.
    void CommandFailed(const PlatformError& error);

private:
    // Names in the trainer's question the Expert chart's line the hold falls under and the
    // line that decides the deal.
    void NameChartLines(GameBox& question) const;
    // The hint of the best hold `best`, with what the Expert chart says of the deal.
    void GiveHint(const Strategy::PayoutSums& sums, const Strategy::HoldValue& best);

    // What the controller keeps of each game played in this run.
    struct GamePlay {
        std::unique_ptr<Strategy::AnalysisTables> analysis;
        std::unique_ptr<PlayRecorder> recorder;
    };
    // A restored stake the game does not offer gives way to the nearest one it does.
    void KeepAnOfferedStake();
    bool SwitchSetting(bool PlayerPreferences::*setting, bool on);
    GamePlay& Current() { return Current(*variant_); }
    const GamePlay& Current() const { return plays_.at(variant_->id); }
    GamePlay& Current(const GameVariant& game);
    void Deal(const GameVariant& game);
    void HandEnded(std::string_view game, const PlayedHand& hand);
    void SayStatisticsTrouble();

    // The time of day, or the start a tool gave (SeedShufflesFrom).
    struct ShuffleClock final : Clock {
        std::optional<TickingClock> fixed;
        SystemClock system;
        std::uint64_t Now() override { return fixed ? fixed->Now() : system.Now(); }
    } clock_;
    MersenneRandom random_;
    const GameVariant* variant_;
    GameEventSignals events_; // before the recorder of the game dealt
    GameEngine game_;
    SavedGamePlace savedGame_;
    std::map<std::string_view, GamePlay> plays_;
    std::unique_ptr<StatisticsStore> statistics_;
};
