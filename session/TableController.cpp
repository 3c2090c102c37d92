#include "TableController.h"

#include "BestHoldHint.h"
#include "GameCharts.h"
#include "OfferedStakes.h"
#include "PlayerMoney.h"
#include "TrainerQuestion.h"
#include "profile/PlatformError.h"
#include "stats/PlayRecorder.h"
#include "strategy/AnalysisTables.h"

#include <QCoreApplication>

#include <optional>

TableController::TableController(TableView& view, const QString& statisticsPath,
                                 QObject* parent)
    : QObject(parent), variant_(&GameVariants().front()),
      game_(view, clock_, random_, variant_->payTable),
      statistics_(std::make_unique<StatisticsStore>(statisticsPath))
{
    savedGame_.ExeDir = (QCoreApplication::applicationDirPath() + '/').toStdString();
    game_.SetEvents(&events_);
    events_.SetRecorder(Current().recorder.get());
    connect(&events_, &GameEventSignals::Dealt, this, &TableController::HandDealt);
    connect(&events_, &GameEventSignals::Drawn, this, &TableController::HandDrawn);
    connect(&events_, &GameEventSignals::DoubleUpDecided, this, &TableController::DoubleUpDecided);
    // A save's outcome: the other copies' hands, or a trouble to tell.
    statistics_->OnSaved([this](bool figuresChanged) {
        SayStatisticsTrouble();
        if (figuresChanged)
            emit FiguresChanged();
    });
}

void TableController::Start()
{
    game_.StartUp();
    statistics_->Load();
    SayStatisticsTrouble();
    if (const GameVariant* kept = FindGameVariant(statistics_->Preferences().game);
        kept && kept != variant_)
        Deal(*kept);
    emit CommandsChanged();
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
    if (!chosen || chosen == variant_ || !BetweenHands())
        return;
    PlayerPreferences preferences = statistics_->Preferences();
    preferences.game = std::string(chosen->id);
    statistics_->SetPreferences(preferences);
    SayStatisticsTrouble();
    Deal(*chosen);
    // The first deal builds them anyway; from now, off the window's thread, they are ready
    // by the first hint however soon it is asked.
    Analysis().Prepare();
    emit CommandsChanged();
}

// A casino game starts at five coins, the stake its best play is worked out for; the
// classic game at its start stake.
void TableController::Deal(const GameVariant& game)
{
    variant_ = &game;
    events_.SetRecorder(Current().recorder.get());
    game_.ChangeGame(game.payTable);
    game_.ChangeBet(game.classic ? 1 : game.payTable.fullStakeCoins);
    emit GameChanged(game);
    emit StakeChanged(game_.State().bet);
    emit FiguresChanged();
    // At start too with the trainer on, so that its first check does not wait for them.
    if (TrainerOn())
        Current().analysis->Prepare();
}

TableController::~TableController() { game_.SetEvents(nullptr); }

void TableController::Answer(BoxAnswer answer)
{
    if (!BoxOpen())
        return;
    game_.Answer(answer);
    emit CommandsChanged();
}

void TableController::DealOrDraw()
{
    if (BoxOpen())
        return;
    const GameState& now = game_.State();
    if (!now.inDraw && !now.inDouble) {
        emit NewHandDealing();
        if (now.cash <= 0)
            emit MoneyRanOut(); // the deal asks whether to start again
    }
    std::optional<GameBox> question =
        TrainerOn() ? QuestionBeforeDraw(Analysis().SumsAt(now.bet), game_) : std::nullopt;
    if (question) {
        NameChartLines(*question);
        game_.QuestionTheDraw(*question); // Yes draws, No goes back to the hold
    }
    else
        game_.DealOrDraw();
    emit CommandsChanged();
}

void TableController::ChooseCard(int slot)
{
    if (BoxOpen())
        return;
    // Waiting for the draw, every click turns its card; in a double-up it picks one.
    const bool turns = game_.State().inDraw && !game_.State().inDouble;
    game_.ChooseCard(slot);
    if (turns)
        emit CardTurned();
    emit CommandsChanged();
}

void TableController::PointerOverCards() { game_.PointerOverCards(); }

void TableController::ShowBestHold()
{
    if (BoxOpen())
        return;
    // Waits for the analysis tables if they are not built yet.
    const Strategy::PayoutSums& sums = Analysis().SumsAt(game_.State().bet);
    if (const auto best = PutBestHoldOnTable(sums, game_))
        GiveHint(sums, *best);
}

void TableController::NameChartLines(GameBox& question) const
{
    unsigned held = 0;
    for (int slot = 1; slot <= HandSize; ++slot)
        if (game_.State().held[slot])
            held |= 1u << (slot - 1);
    const auto reading = GameCharts::Read(*variant_, Strategy::ChartTier::Expert,
                                          Strategy::DealtHandOf(game_), held);
    if (!reading)
        return;
    question.chartNamed = true;
    question.heldLine = reading->heldLine.toStdString();
    question.chartLine = reading->chartLine.toStdString();
}

void TableController::GiveHint(const Strategy::PayoutSums& sums, const Strategy::HoldValue& best)
{
    const Strategy::DealtHand deal = Strategy::DealtHandOf(game_);
    const auto reading = GameCharts::Read(*variant_, Strategy::ChartTier::Expert, deal, best.slotMask);
    if (!reading) {
        emit HintGiven(best.held, best.ExpectedPayout(), {}, false);
        return;
    }
    const bool departs = Strategy::IsWorthLess(Strategy::ValueHold(sums, deal, reading->chartHold), best);
    emit HintGiven(best.held, best.ExpectedPayout(), reading->chartLine, departs);
}

void TableController::NewGame()
{
    if (BoxOpen())
        return;
    game_.NewGame();
    emit CommandsChanged();
}

void TableController::ChooseStake(int stake)
{
    if (!BetweenHands())
        return;
    game_.ChangeBet(stake);
    emit StakeChanged(stake);
}

void TableController::ChooseDeckBack(CardBack back) { game_.ChangeDeck(back); }

// Backup and restore report a file that cannot be written or a value that is not a number;
// what was done before the failure stays done.
void TableController::BackUpGame()
{
    if (BoxOpen())
        return; // the cash would be kept without the win the box is about
    try {
        SaveINIFile(game_, savedGame_);
    } catch (const PlatformError& error) {
        emit CommandFailed(error);
    }
}

// The saved game holds cash and stake alone, whichever game it was played in; a bad cash
// leaves the restored stake in place, and it is shown before the error's box opens.
void TableController::RestoreGame()
{
    if (BoxOpen())
        return;
    std::optional<PlatformError> failure;
    try {
        ReadINIFile(game_, savedGame_, {});
    } catch (const PlatformError& error) {
        failure = error;
    }
    KeepAnOfferedStake();
    emit StakeChanged(game_.State().bet);
    if (failure)
        emit CommandFailed(*failure);
}

// The classic game plays a restored stake of a dollar or more as it stands, as it always has;
// a casino game's coins are 1 to its full stake, and its pay rows are for those alone. A stake
// below one, in any game, would add to the cash at each deal: it becomes the lowest offered.
void TableController::KeepAnOfferedStake()
{
    const std::int32_t restored = game_.State().bet;
    const std::int32_t offered = variant_->classic && restored >= 1
        ? restored
        : NearestOfferedStake(*variant_, restored);
    if (offered == restored)
        return;
    game_.ChangeBet(offered);
    const QString text = tr("Saved bet %1 not offered: the bet is %2.")
                             .arg(MoneyText(restored), MoneyText(offered));
    emit NoticeRaised(StatisticsNotice{text, {}});
}

// Keeps a switched setting in the statistics file; false when it was so already.
bool TableController::SwitchSetting(bool PlayerPreferences::*setting, bool on)
{
    PlayerPreferences preferences = statistics_->Preferences();
    if (preferences.*setting == on)
        return false;
    preferences.*setting = on;
    statistics_->SetPreferences(preferences);
    SayStatisticsTrouble();
    return true;
}

void TableController::SetTrainer(bool on)
{
    if (!SwitchSetting(&PlayerPreferences::trainer, on))
        return;
    emit TrainerChanged(on);
    // The tables are built off the window's thread from now, so that the first draw does
    // not wait for them; never at start, since a new game deals only on a click.
    if (on)
        Analysis().Prepare();
}

void TableController::SetSound(bool on)
{
    if (SwitchSetting(&PlayerPreferences::sound, on))
        emit SoundChanged(on);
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
