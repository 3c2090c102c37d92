#include "TableController.h"

#include "AnalysisTables.h"
#include "BestHoldHint.h"
#include "PlatformError.h"
#include "PlayRecorder.h"
#include "Stakes.h"
#include "TrainerQuestion.h"

#include <QCoreApplication>

TableController::TableController(TableView& view, const QString& statisticsPath,
                                 QObject* parent)
    : QObject(parent), view_(view), variant_(&GameVariants().front()),
      game_(view, clock_, random_, variant_->payTable),
      statistics_(std::make_unique<StatisticsStore>(statisticsPath))
{
    savedGame_.ExeDir = (QCoreApplication::applicationDirPath() + '/').toStdString();
    game_.SetEvents(Current().recorder.get());
}

void TableController::Start()
{
    game_.StartUp();
    statistics_->Load();
    SayStatisticsTrouble();
    if (const GameVariant* kept = FindGameVariant(statistics_->Preferences().game);
        kept && kept != variant_)
        Deal(*kept);
}

TableController::GamePlay& TableController::Current(const GameVariant& game)
{
    GamePlay& play = plays_[game.id];
    if (!play.analysis) {
        play.analysis = std::make_unique<Strategy::AnalysisTables>(game.payTable);
        play.recorder = std::make_unique<PlayRecorder>(*play.analysis);
        // Counted in the figures of the game it was played in.
        play.recorder->OnHandEnded(
            [this, id = game.id](const PlayedHand& hand) { HandEnded(id, hand); });
    }
    return play;
}

void TableController::ChooseGame(std::string_view id)
{
    const GameVariant* chosen = FindGameVariant(id);
    if (!chosen || chosen == variant_)
        return;
    PlayerPreferences preferences = statistics_->Preferences();
    preferences.game = std::string(chosen->id);
    statistics_->SetPreferences(preferences);
    SayStatisticsTrouble();
    Deal(*chosen);
}

// A casino game starts at five coins, the stake its best play is worked out for; the
// classic game at its start stake.
void TableController::Deal(const GameVariant& game)
{
    variant_ = &game;
    game_.SetEvents(Current().recorder.get());
    game_.ChangeGame(game.payTable);
    game_.ChangeBet(game.classic ? 1 : game.payTable.fullStakeCoins);
    emit GameChanged(game);
    emit FiguresChanged();
    // Built off the window's thread from now, so that neither the first hint nor the
    // trainer's first check waits for them.
    if (TrainerOn())
        Current().analysis->Prepare();
}

TableController::~TableController() { game_.SetEvents(nullptr); }


void TableController::DealOrDraw()
{
    const GameState& now = game_.State();
    if (!now.inDraw && !now.inDouble)
        emit NewHandDealing();
    if (TrainerOn() && now.inDraw && !ConfirmDraw(Analysis().Sums(), game_, view_))
        return; // back to the hold
    game_.DealOrDraw();
}

void TableController::ChooseCard(int slot) { game_.ChooseCard(slot); }

void TableController::PointerOverCards() { game_.PointerOverCards(); }

void TableController::ShowBestHold()
{
    // Waits for the analysis tables if they are not built yet.
    PutBestHoldOnTable(Analysis().Sums(), game_, view_);
}

void TableController::NewGame() { game_.NewGame(); }

void TableController::ChooseStake(int stake) { game_.ChangeBet(stake); }

void TableController::ChooseDeckBack(CardBack back) { game_.ChangeDeck(back); }

// Backup and restore report a file that cannot be written or a value that is not a number;
// what was done before the failure stays done.
void TableController::BackUpGame()
{
    try {
        SaveINIFile(game_, savedGame_);
    } catch (const PlatformError& error) {
        emit CommandFailed(error);
    }
}

void TableController::RestoreGame()
{
    try {
        ReadINIFile(game_, savedGame_,
                    [this](int item) { emit StakeRestored(Stakes[std::size_t(item - 1)]); });
    } catch (const PlatformError& error) {
        emit CommandFailed(error);
    }
}

void TableController::SetTrainer(bool on)
{
    if (on == TrainerOn())
        return;
    PlayerPreferences preferences = statistics_->Preferences();
    preferences.trainer = on;
    statistics_->SetPreferences(preferences);
    SayStatisticsTrouble();
    emit TrainerChanged(on);
    // The tables are built off the window's thread from now, so that the first draw does
    // not wait for them; never at start, since a new game deals only on a click.
    if (on)
        Analysis().Prepare();
}

void TableController::ResetLifetimeFigures()
{
    statistics_->ResetLifetime(Variant().id);
    SayStatisticsTrouble();
    emit FiguresChanged();
}

void TableController::HandEnded(std::string_view game, const PlayedHand& hand)
{
    statistics_->AddHand(game, hand);
    SayStatisticsTrouble();
    emit FiguresChanged();
}

void TableController::SayStatisticsTrouble()
{
    emit FiguresKeptChanged(statistics_->WhyNotKept());
    if (const std::optional<StatisticsNotice> notice = statistics_->TakeNotice())
        emit NoticeRaised(*notice);
}
