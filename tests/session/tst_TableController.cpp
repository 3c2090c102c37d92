// The table's session on a recording table: the player's commands, the trainer's question,
// backup and restore, the statistics kept after each hand, and the choice of game, with no
// window.
#include "game/CardCode.h"
#include "game/GameVariant.h"
#include "profile/PlatformError.h"
#include "session/BoxTexts.h"
#include "session/GameCharts.h"
#include "session/TableController.h"
#include "stats/PlayRecorder.h"
#include "strategy/AnalysisTables.h"
#include "strategy/HoldVerdict.h"
#include "tests/RecordingTable.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TableControllerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void startsAtTheStartStateAndSaysNothing();
    void theTrainerQuestionsAHoldThatGivesMoneyAway_data();
    void theTrainerQuestionsAHoldThatGivesMoneyAway();
    void theHintPutsTheBestHoldOnTheTable();
    void backupAndRestoreKeepTheStake();
    void aBackupThatCannotBeWrittenFails();
    void eachHandIsKeptAndSaid();
    void aDamagedFileIsSaidOnceAtStart();
    void choosingAGameDealsItAtItsStakes_data();
    void choosingAGameDealsItAtItsStakes();
    void theGameIsChosenBetweenHandsOnly();
    void theChosenGameIsDealtAtTheNextStart();
    void aRestoredStakeIsOneTheGameOffers_data();
    void aRestoredStakeIsOneTheGameOffers();
    void theHintAndTheTrainerKeepTheWildCards_data();
    void theHintAndTheTrainerKeepTheWildCards();

private:
    QString StatisticsPath() const { return dir_->filePath("statistics.json"); }
    // Deals hands until one where throwing every card away gives money away.
    static void DealAHandWorthHolding(TableController& controller, RecordingTable& table);
    void WriteSavedGame(const QByteArray& lines) const;

    std::unique_ptr<QTemporaryDir> dir_;
};

void TableControllerTest::init() { dir_ = std::make_unique<QTemporaryDir>(); }

void TableControllerTest::startsAtTheStartStateAndSaysNothing()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    QSignalSpy notices(&controller, &TableController::NoticeRaised);
    controller.Start();
    QCOMPARE(table.cash, "100");
    QCOMPARE(controller.Game().State().cash, 100);
    QCOMPARE(controller.Game().State().bet, 1);
    QVERIFY(!controller.TrainerOn());
    QCOMPARE(notices.count(), 0);
    QVERIFY(QString::fromStdString(controller.SavedGame().ExeDir).endsWith('/'));
}

void TableControllerTest::DealAHandWorthHolding(TableController& controller, RecordingTable& table)
{
    for (int hand = 0; hand < 100; ++hand) {
        controller.DealOrDraw();
        QVERIFY(controller.Game().State().inDraw);
        for (int slot = 1; slot <= 5; ++slot)
            controller.ChooseCard(slot); // every card face down: replaced at the draw
        if (Strategy::JudgeHold(controller.Analysis().Sums(), controller.Game()).GivesAway())
            return;
        table.answers.clear();
        controller.DealOrDraw();
        table.answers = {BoxAnswer::No}; // a win is not doubled
    }
    QFAIL("no hand in a hundred was worth holding");
}

void TableControllerTest::theTrainerQuestionsAHoldThatGivesMoneyAway_data()
{
    QTest::addColumn<bool>("trainer");
    QTest::addColumn<BoxAnswer>("answer");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("trainer off: drawn unasked") << false << BoxAnswer::No << true;
    QTest::newRow("Yes draws anyway") << true << BoxAnswer::Yes << true;
    QTest::newRow("No goes back to the hold") << true << BoxAnswer::No << false;
    QTest::newRow("shut: back to the hold") << true << BoxAnswer::None << false;
}

void TableControllerTest::theTrainerQuestionsAHoldThatGivesMoneyAway()
{
    QFETCH(bool, trainer);
    QFETCH(BoxAnswer, answer);
    QFETCH(bool, drawn);
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    controller.Start();
    QSignalSpy trainerChanged(&controller, &TableController::TrainerChanged);
    controller.SetTrainer(trainer);
    QCOMPARE(trainerChanged.count(), trainer ? 1 : 0);
    table.answers = {BoxAnswer::No};
    DealAHandWorthHolding(controller, table);
    table.boxes.clear();
    table.answers = {answer, BoxAnswer::No};
    controller.DealOrDraw();
    QCOMPARE(!controller.Game().State().inDraw, drawn);
    const bool asked =
        !table.boxes.empty() && table.boxes.front().kind == GameBox::Kind::HoldGivesAway;
    QCOMPARE(asked, trainer);
}

void TableControllerTest::theHintPutsTheBestHoldOnTheTable()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    controller.Start();
    QSignalSpy hints(&controller, &TableController::HintGiven);
    table.calls.clear();
    controller.ShowBestHold(); // nothing before a deal
    QVERIFY(table.calls.empty());
    QCOMPARE(hints.count(), 0);
    controller.DealOrDraw();
    controller.ShowBestHold();
    QCOMPARE(hints.count(), 1);
    int held = 0;
    for (const bool kept : controller.Game().State().held)
        held += kept;
    QCOMPARE(hints.front().front().toInt(), held);

    const Strategy::HoldVerdict verdict =
        Strategy::JudgeHold(controller.Analysis().Sums(), controller.Game());
    QVERIFY(!verdict.GivesAway());
    // The Expert chart's line for the deal: the classic game has its charts too.
    const Strategy::DealtHand deal = Strategy::DealtHandOf(controller.Game());
    const auto reading = GameCharts::Read(controller.Variant(), Strategy::ChartTier::Expert, deal,
                                          verdict.best.slotMask);
    QVERIFY(reading);
    QCOMPARE(hints.front().at(2).toString(), reading->chartLine);
    const bool departs = Strategy::IsWorthLess(
        Strategy::ValueHold(controller.Analysis().Sums(), deal, reading->chartHold), verdict.best);
    QCOMPARE(hints.front().at(3).toBool(), departs);
}

void TableControllerTest::backupAndRestoreKeepTheStake()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    controller.Start();
    controller.SavedGame().ExeDir = (dir_->path() + '/').toStdString();
    QSignalSpy restored(&controller, &TableController::StakeChanged);
    int failures = 0;
    connect(&controller, &TableController::CommandFailed, this, [&failures] { ++failures; });
    controller.ChooseStake(5);
    controller.BackUpGame();
    controller.ChooseStake(2);
    restored.clear();
    controller.RestoreGame();
    QCOMPARE(controller.Game().State().bet, 5);
    QCOMPARE(table.bet, "Bet: $5");
    QCOMPARE(restored.count(), 1);
    QCOMPARE(restored.front().front().toInt(), 5);
    QCOMPARE(failures, 0);
}

void TableControllerTest::aBackupThatCannotBeWrittenFails()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    controller.Start();
    // The saved game's place is taken by a directory: nothing can be written there.
    QVERIFY(QDir(dir_->path()).mkpath("Quintaro.ini"));
    controller.SavedGame().ExeDir = (dir_->path() + '/').toStdString();
    QString message;
    connect(&controller, &TableController::CommandFailed, this,
            [&message](const PlatformError& error) {
                message = QString::fromStdString(error.Message());
            });
    controller.BackUpGame();
    QVERIFY2(message.startsWith("Unable to write to "), qPrintable(message));
}

void TableControllerTest::eachHandIsKeptAndSaid()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    controller.Start();
    QSignalSpy changed(&controller, &TableController::FiguresChanged);
    QSignalSpy dealing(&controller, &TableController::NewHandDealing);
    for (int hand = 0; hand < 3; ++hand) {
        table.answers = {BoxAnswer::No};
        controller.DealOrDraw();
        controller.DealOrDraw();
    }
    QCOMPARE(dealing.count(), 3);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(controller.Session().Figures().hands, 3);
    QCOMPARE(controller.Lifetime().hands, 3);
    controller.WaitForStatistics();
    QVERIFY(QFile::exists(StatisticsPath()));
    QCOMPARE(changed.count(), 3); // the saves found no other copy's hands
    controller.ResetLifetimeFigures();
    QCOMPARE(changed.count(), 4);
    QCOMPARE(controller.Lifetime().hands, 0);
    QCOMPARE(controller.Session().Figures().hands, 3);
}

void TableControllerTest::aDamagedFileIsSaidOnceAtStart()
{
    QFile damaged(StatisticsPath());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"trainer\": tr");
    damaged.close();
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    QSignalSpy notices(&controller, &TableController::NoticeRaised);
    controller.Start();
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.front().front().value<StatisticsNotice>().text,
             QString("Damaged statistics kept as statistics.json.damaged."));
    controller.DealOrDraw();
    controller.DealOrDraw();
    QCOMPARE(notices.count(), 1);
}

void TableControllerTest::WriteSavedGame(const QByteArray& lines) const
{
    QFile file(dir_->filePath("Quintaro.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Game]\r\n" + lines);
}

void TableControllerTest::choosingAGameDealsItAtItsStakes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("stake");
    QTest::addColumn<int>("deckCards");
    QTest::newRow("Jacks or Better 9/6") << "jacks-9-6" << 5 << 52;
    QTest::newRow("Double Double Bonus, thirteen rows") << "double-double-bonus-9-6" << 5 << 52;
    QTest::newRow("Joker Poker, with the joker") << "joker-poker" << 5 << 53;
}

// A casino game starts a new game at five coins; back in the classic game, its own start
// stake and rows. The kept choice goes with the game.
void TableControllerTest::choosingAGameDealsItAtItsStakes()
{
    QFETCH(QString, id);
    QFETCH(int, stake);
    QFETCH(int, deckCards);
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    controller.Start();
    controller.ChooseStake(10);
    controller.DealOrDraw();
    table.answers = {BoxAnswer::No};
    controller.DealOrDraw();
    QSignalSpy changed(&controller, &TableController::GameChanged);
    QSignalSpy stakes(&controller, &TableController::StakeChanged);

    controller.ChooseGame(id.toStdString());
    const GameVariant& game = controller.Variant();
    QCOMPARE(QString::fromUtf8(game.id), id);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller.Game().PayTableInUse(), game.payTable);
    QCOMPARE(controller.Game().DeckInUse().Size(), deckCards);
    QCOMPARE(controller.Game().State().bet, stake);
    QCOMPARE(stakes.count(), 1);
    QCOMPARE(stakes.front().front().toInt(), stake);
    QCOMPARE(table.bet, "Bet: $" + std::to_string(stake));
    QCOMPARE(controller.Game().State().cash, 100); // a new game
    QVERIFY(table.LitRows().empty());

    controller.ChooseGame(id.toStdString()); // the game dealt: nothing changes
    controller.ChooseGame("no-such-game");
    QCOMPARE(changed.count(), 1);

    controller.ChooseGame("quintaro");
    QVERIFY(controller.Variant().classic);
    QCOMPARE(controller.Game().PayTableInUse(), PayTable::Classic());
    QCOMPARE(controller.Game().DeckInUse().Size(), 52);
    QCOMPARE(controller.Game().State().bet, 1);
    QCOMPARE(table.bet, "Bet: $1");
    QCOMPARE(changed.count(), 2);
}

// A hand that waits for its draw, or a double-up, keeps its game: its stake is in play.
void TableControllerTest::theGameIsChosenBetweenHandsOnly()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    controller.Start();
    QSignalSpy changed(&controller, &TableController::GameChanged);
    controller.DealOrDraw();
    controller.ChooseGame("deuces-wild");
    QVERIFY(controller.Variant().classic);
    QVERIFY(controller.Game().State().inDraw);
    QCOMPARE(controller.Game().State().cash, 99);
    // Through to a win, and its double-up taken.
    for (int hand = 0; hand < 200 && !controller.Game().State().inDouble; ++hand) {
        table.answers = {BoxAnswer::Yes};
        if (!controller.Game().State().inDraw)
            controller.DealOrDraw();
        controller.DealOrDraw();
    }
    QVERIFY(controller.Game().State().inDouble);
    controller.ChooseGame("deuces-wild");
    QVERIFY(controller.Variant().classic);
    QCOMPARE(changed.count(), 0);
    table.answers = {BoxAnswer::No};
    controller.ChooseCard(2);
    QVERIFY(!controller.Game().State().inDouble);
    controller.ChooseGame("deuces-wild");
    QCOMPARE(controller.Variant().id, "deuces-wild");
    QCOMPARE(changed.count(), 1);
}

void TableControllerTest::theChosenGameIsDealtAtTheNextStart()
{
    {
        RecordingTable table;
        TableController controller(table, StatisticsPath());
        table.AnswerThrough(controller);
        controller.Start();
        controller.ChooseGame("deuces-wild");
    }
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    QSignalSpy changed(&controller, &TableController::GameChanged);
    controller.Start();
    QCOMPARE(controller.Variant().id, "deuces-wild");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller.Game().State().bet, 5);
    QCOMPARE(table.bet, "Bet: $5");
}

void TableControllerTest::aRestoredStakeIsOneTheGameOffers_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<int>("stake");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("fails");
    QTest::newRow("casino, offered") << "deuces-wild" << QByteArray("Bet=3\r\nCash=40\r\n")
                                     << 3 << "" << false;
    QTest::newRow("casino, the classic $10") << "deuces-wild" << QByteArray("Bet=10\r\n") << 5
                                             << "Saved bet $10 not offered: the bet is $5."
                                             << false;
    QTest::newRow("casino, none") << "joker-poker" << QByteArray("Bet=0\r\n") << 1
                                  << "Saved bet $0 not offered: the bet is $1." << false;
    QTest::newRow("casino, a bad cash keeps the stake fitted")
        << "jacks-9-6" << QByteArray("Bet=7\r\nCash=lots\r\n") << 5
        << "Saved bet $7 not offered: the bet is $5." << true;
    QTest::newRow("classic, as it stands") << "quintaro" << QByteArray("Bet=3\r\n") << 3 << ""
                                           << false;
    // A stake below one would add to the cash at each deal.
    QTest::newRow("classic, none") << "quintaro" << QByteArray("Bet=0\r\n") << 1
                                   << "Saved bet $0 not offered: the bet is $1." << false;
    QTest::newRow("classic, below none") << "quintaro" << QByteArray("Bet=-5\r\nCash=20\r\n")
                                         << 1 << "Saved bet $-5 not offered: the bet is $1."
                                         << false;
}

// The saved game is cash and stake alone; a casino game plays the nearest of its stakes, and
// any game its lowest for a stake below one, and says so until the next deal.
void TableControllerTest::aRestoredStakeIsOneTheGameOffers()
{
    QFETCH(QString, game);
    QFETCH(QByteArray, saved);
    QFETCH(int, stake);
    QFETCH(QString, notice);
    QFETCH(bool, fails);
    WriteSavedGame(saved);
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    controller.Start();
    controller.ChooseGame(game.toStdString());
    controller.SavedGame().ExeDir = (dir_->path() + '/').toStdString();
    QSignalSpy stakes(&controller, &TableController::StakeChanged);
    QSignalSpy notices(&controller, &TableController::NoticeRaised);
    // The stake is shown before an error's box opens.
    int failures = 0;
    int stakeAtFailure = 0;
    connect(&controller, &TableController::CommandFailed, this, [&] {
        ++failures;
        stakeAtFailure = controller.Game().State().bet;
    });
    controller.RestoreGame();
    QCOMPARE(controller.Game().State().bet, stake);
    QCOMPARE(table.bet, "Bet: $" + std::to_string(stake));
    QCOMPARE(stakes.count(), 1);
    QCOMPARE(stakes.front().front().toInt(), stake);
    QCOMPARE(notices.count(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty())
        QCOMPARE(notices.front().front().value<StatisticsNotice>().text, notice);
    QCOMPARE(failures, fails ? 1 : 0);
    if (fails)
        QCOMPARE(stakeAtFailure, stake);
    // The next deal takes the stake shown from the cash.
    const std::int32_t cash = controller.Game().State().cash;
    controller.DealOrDraw();
    QCOMPARE(controller.Game().State().cash, cash - stake);
}

void TableControllerTest::theHintAndTheTrainerKeepTheWildCards_data()
{
    QTest::addColumn<QString>("game");
    QTest::newRow("Deuces Wild") << "deuces-wild";
    QTest::newRow("Joker Poker") << "joker-poker";
}

// A wild card is never thrown away in the best play of these two games: the hint keeps it,
// and the trainer questions a hold without it, naming it among the cards to keep.
void TableControllerTest::theHintAndTheTrainerKeepTheWildCards()
{
    QFETCH(QString, game);
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    table.AnswerThrough(controller);
    controller.Start();
    controller.ChooseGame(game.toStdString());
    const WildCards wild = controller.Variant().payTable.wild;
    const auto isWild = [wild](CardCode code) {
        return wild == WildCards::Joker ? code == JokerCode : CardRank(code) == 2;
    };
    int wildSlot = 0;
    for (int hand = 0; hand < 300 && wildSlot == 0; ++hand) {
        controller.DealOrDraw();
        // Out of money, nothing is dealt and the last hand stays on the table: a new game
        // brings the cash back.
        if (!controller.Game().State().inDraw) {
            controller.NewGame();
            continue;
        }
        for (int slot = 1; slot <= 5 && wildSlot == 0; ++slot)
            if (isWild(controller.Game().State().hand[slot]))
                wildSlot = slot;
        if (wildSlot == 0) {
            table.answers = {BoxAnswer::No}; // no double-up
            controller.DealOrDraw();
        }
    }
    QVERIFY2(wildSlot != 0, "no wild card in 300 deals");

    QSignalSpy hints(&controller, &TableController::HintGiven);
    controller.ShowBestHold();
    QCOMPARE(hints.count(), 1);
    QVERIFY(controller.Game().State().held[wildSlot]);
    QVERIFY(!Strategy::JudgeHold(controller.Analysis().Sums(), controller.Game()).GivesAway());

    controller.SetTrainer(true);
    for (int slot = 1; slot <= 5; ++slot)
        if (controller.Game().State().held[slot])
            controller.ChooseCard(slot); // every card face down
    table.boxes.clear();
    table.answers = {BoxAnswer::No};
    controller.DealOrDraw();
    QVERIFY(controller.Game().State().inDraw); // back to the hold
    QCOMPARE(table.boxes.size(), std::size_t(1));
    const QString wildName =
        QString::fromStdString(CardShortName(controller.Game().State().hand[wildSlot]));
    const QString question = BoxText(table.boxes.front());
    QVERIFY2(question.startsWith("Your hold is worth ")
                 && question.contains("The best hold keeps ") && question.contains(wildName),
             qPrintable(question));
}

QTEST_GUILESS_MAIN(TableControllerTest)
#include "tst_TableController.moc"
