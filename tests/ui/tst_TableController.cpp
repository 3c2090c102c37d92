// The table's session on a recording table: the player's commands, the trainer's question,
// backup and restore, and the statistics kept after each hand, with no window.
#include "AnalysisTables.h"
#include "PlatformError.h"
#include "PlayRecorder.h"
#include "RecordingTable.h"
#include "TableController.h"
#include "HoldVerdict.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Drives a TableController against a RecordingTable and checks the result from three sides: the
// game state, what the table recorded, and the signals caught by spies. Each test builds its own
// table and controller and calls Start() before any command; answers to the message boxes are
// queued on the table before the command that may ask. The statistics file lies in a temporary
// directory that is renewed for each test, so no figures pass from one to the next.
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

private:
    // Valid only once init() has made the directory.
    QString StatisticsPath() const { return dir_->filePath("statistics.json"); }
    // Deals hands until one where throwing every card away gives money away.
    static void DealAHandWorthHolding(TableController& controller, RecordingTable& table);

    std::unique_ptr<QTemporaryDir> dir_;
};

// Qt Test calls this before each test function and each data row; the assignment also deletes the
// previous directory with its files.
void TableControllerTest::init() { dir_ = std::make_unique<QTemporaryDir>(); }

void TableControllerTest::startsAtTheStartStateAndSaysNothing()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    // Connected before Start(), so that a notice raised while starting would be counted.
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
    // The bound turns a run of unsuitable hands into a failure instead of an endless loop. On
    // success the hand is left undrawn with all five cards chosen, ready for the caller's draw.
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
    controller.Start();
    // Created after Start(), so it counts only what SetTrainer() raises.
    QSignalSpy trainerChanged(&controller, &TableController::TrainerChanged);
    controller.SetTrainer(trainer);
    // The trainer is off at the start, so switching it off again changes nothing and raises no
    // signal.
    QCOMPARE(trainerChanged.count(), trainer ? 1 : 0);
    table.answers = {BoxAnswer::No};
    DealAHandWorthHolding(controller, table);
    // Drops the boxes of the hands dealt while searching, so that the front one below belongs to
    // this draw.
    table.boxes.clear();
    // The first answer is for the trainer's question, the second declines doubling should the
    // drawn hand win.
    table.answers = {answer, BoxAnswer::No};
    controller.DealOrDraw();
    // A hand still in its draw phase means the command went back to the hold.
    QCOMPARE(!controller.Game().State().inDraw, drawn);
    const bool asked = !table.boxes.empty() && table.boxes.front().starts_with("?Your hold is worth ");
    QCOMPARE(asked, trainer);
}

void TableControllerTest::theHintPutsTheBestHoldOnTheTable()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    controller.Start();
    // Clears what Start() put on the table, so an empty list proves that the early hint did
    // nothing.
    table.calls.clear();
    controller.ShowBestHold(); // nothing before a deal
    QVERIFY(table.calls.empty());
    controller.DealOrDraw();
    controller.ShowBestHold();
    QVERIFY2(table.status.starts_with("Hint: keep "), table.status.c_str());
    // The verdict reads the hold from the game itself, so this checks the cards left held and not
    // the wording of the hint.
    const Strategy::HoldVerdict verdict =
        Strategy::JudgeHold(controller.Analysis().Sums(), controller.Game());
    QVERIFY(!verdict.GivesAway());
}

void TableControllerTest::backupAndRestoreKeepTheStake()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    controller.Start();
    // Points the saved game into the temporary directory; the path needs its closing slash, as the
    // start state has it.
    controller.SavedGame().ExeDir = (dir_->path() + '/').toStdString();
    QSignalSpy restored(&controller, &TableController::StakeRestored);
    int failures = 0;
    connect(&controller, &TableController::CommandFailed, this, [&failures] { ++failures; });
    controller.ChooseStake(5);
    controller.BackUpGame();
    // Moves the stake away from the saved 5, so that finding 5 again can only come from the
    // restore.
    controller.ChooseStake(2);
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
    // Only the start is compared, because the directory's name differs from run to run.
    QVERIFY2(message.startsWith("Unable to write to "), qPrintable(message));
}

void TableControllerTest::eachHandIsKeptAndSaid()
{
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    controller.Start();
    QSignalSpy changed(&controller, &TableController::FiguresChanged);
    QSignalSpy dealing(&controller, &TableController::NewHandDealing);
    for (int hand = 0; hand < 3; ++hand) {
        // Queued anew for each hand, since a win may ask about doubling.
        table.answers = {BoxAnswer::No};
        controller.DealOrDraw();
        controller.DealOrDraw();
    }
    QCOMPARE(dealing.count(), 3);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(controller.Session().Figures().hands, 3);
    QCOMPARE(controller.Lifetime().hands, 3);
    QVERIFY(QFile::exists(StatisticsPath()));
    controller.ResetLifetimeFigures();
    // Three hands gave three changes; the reset adds the fourth.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(controller.Lifetime().hands, 0);
    // The reset clears the lifetime figures alone; the session keeps its three hands.
    QCOMPARE(controller.Session().Figures().hands, 3);
}

void TableControllerTest::aDamagedFileIsSaidOnceAtStart()
{
    QFile damaged(StatisticsPath());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // JSON cut off in the middle of a value, written before the controller exists so that it meets
    // the damage when it starts.
    damaged.write("{\"trainer\": tr");
    damaged.close();
    RecordingTable table;
    TableController controller(table, StatisticsPath());
    QSignalSpy notices(&controller, &TableController::NoticeRaised);
    controller.Start();
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.front().front().value<StatisticsNotice>().text,
             QString("Damaged statistics kept as statistics.json.damaged."));
    controller.DealOrDraw();
    controller.DealOrDraw();
    // A whole hand, deal and draw, does not repeat the notice.
    QCOMPARE(notices.count(), 1);
}

// Supplies a main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TableControllerTest)
#include "tst_TableController.moc"
