// The window and the statistics file: the trainer setting and the lifetime figures kept
// between runs, the statistics window following the play and its Reset, its cells as a screen
// reader names them, a damaged file said once on the status line, and a data directory that
// cannot be written or is full, whose notice stays in view until the next deal.
#include "BoxAnswerer.h"
#include "CardNotation.h"
#include "FullVolume.h"
#include "GameMenus.h"
#include "StatisticsFile.h"
#include "TableController.h"
#include "TableWindow.h"

#include "StatisticsWindow.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
QString StatusText(TableWindow& form) { return form.findChild<QLabel*>("Label10")->text(); }

PlayFigures FiguresOnDiskAt(const QString& path)
{
    return StatisticsFile(path).Read().statistics.lifetime;
}

// What the statistics window shows in the row headed `row`, in the session's column (0) or
// the lifetime's (1).
QString Cell(const StatisticsWindow& window, const QString& row, int column)
{
    const QAbstractItemModel* table = window.findChild<QTableView*>("StatisticsTable")->model();
    for (int index = 0; index < table->rowCount(); ++index)
        if (table->headerData(index, Qt::Vertical).toString() == row)
            return table->index(index, column).data().toString();
    return "no row " + row;
}

// Deals and draws with the cards as dealt; a win's double-up is declined.
void PlayHands(TableWindow& form, int hands)
{
    for (int hand = 0; hand < hands; ++hand) {
        QTest::keyClick(&form, Qt::Key_Space);
        QTest::keyClick(&form, Qt::Key_Space);
    }
}
} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void trainerIsKeptBetweenRuns();
    void handsAreKeptForTheSessionAndTheLifetime();
    void resetIsAskedFirst();
    void aScreenReaderHearsEachCellByItsRowAndColumn();
    void goesIntoTheTrayWithTheTable();
    void damagedFileIsSaidOnceAndPlayGoesOn();
    void unwritableDataDirectoryIsSaidOnce();
    void noticeAfterALosingHandOnAFullDataDirectory();

private:
    std::unique_ptr<QTemporaryDir> dataHome_;
    QString StatisticsPath() const
    {
        return dataHome_->filePath("tst_StatisticsWindow/statistics.json");
    }
    PlayFigures FiguresOnDisk() const
    {
        return FiguresOnDiskAt(StatisticsPath());
    }
};

void StatisticsWindowTest::init()
{
    dataHome_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", dataHome_->path().toLocal8Bit());
}

void StatisticsWindowTest::trainerIsKeptBetweenRuns()
{
    {
        TableWindow first;
        QVERIFY(!first.Controller().TrainerOn());
        first.Menus().trainer->trigger();
        QVERIFY(first.Controller().TrainerOn());
    }
    QVERIFY(QFile::exists(StatisticsPath()));
    TableWindow second;
    QVERIFY(second.Controller().TrainerOn());
    QVERIFY(second.Menus().trainer->isChecked());
    QCOMPARE(StatusText(second), QString("Click on the deck to deal."));
    second.Menus().trainer->trigger();
    TableWindow third;
    QVERIFY(!third.Controller().TrainerOn());
}

void StatisticsWindowTest::handsAreKeptForTheSessionAndTheLifetime()
{
    {
        TableWindow first;
        BoxAnswerer boxes(&first);
        first.show();
        PlayHands(first, 2);
        first.Menus().statistics->trigger();
        StatisticsWindow* window = first.StatisticsShown();
        QVERIFY(window && window->isVisible());
        QCOMPARE(Cell(*window, "Hands played", 0), QString("2"));
        PlayHands(first, 3); // with the window open, it follows each hand
        QCOMPARE(Cell(*window, "Hands played", 0), QString("5"));
        QCOMPARE(Cell(*window, "Hands played", 1), QString("5"));
        QCOMPARE(Cell(*window, "Staked", 0), QString("$5"));
        const std::int32_t cash = first.Controller().Game().State().cash;
        QCOMPARE(Cell(*window, "Net", 0),
                 (cash >= 100 ? "$" : "-$") + QString::number(std::abs(cash - 100)));
        QVERIFY(FiguresOnDisk() == first.Controller().Lifetime()); // written after each hand
        QCOMPARE(first.Controller().Lifetime().hands, 5);
        // A hand dealt but not drawn is not a played hand yet.
        QTest::keyClick(&first, Qt::Key_Space);
        QCOMPARE(FiguresOnDisk().hands, 5);
    }
    TableWindow second;
    BoxAnswerer boxes(&second);
    second.show();
    QCOMPARE(second.Controller().Session().Figures().hands, 0);
    QCOMPARE(second.Controller().Lifetime().hands, 5);
    PlayHands(second, 1);
    second.Menus().statistics->trigger();
    QCOMPARE(Cell(*second.StatisticsShown(), "Hands played", 0), QString("1"));
    QCOMPARE(Cell(*second.StatisticsShown(), "Hands played", 1), QString("6"));
    QCOMPARE(FiguresOnDisk().hands, 6);
}

void StatisticsWindowTest::resetIsAskedFirst()
{
    TableWindow form;
    BoxAnswerer tableBoxes(&form);
    form.show();
    PlayHands(form, 4);
    form.Menus().statistics->trigger();
    StatisticsWindow& window = *form.StatisticsShown();
    BoxAnswerer boxes(&window);
    auto* reset = window.findChild<QPushButton*>("ResetLifetime");

    boxes.answers = {QMessageBox::No};
    reset->click();
    QCOMPARE(boxes.texts, QStringList{"Reset the lifetime statistics?\n\nThe figures of all your "
                                      "play so far start again from zero."});
    QCOMPARE(form.Controller().Lifetime().hands, 4);
    QCOMPARE(FiguresOnDisk().hands, 4);

    boxes.answers = {QMessageBox::Yes};
    reset->click();
    QVERIFY(form.Controller().Lifetime() == PlayFigures{});
    QVERIFY(FiguresOnDisk() == PlayFigures{});
    QCOMPARE(Cell(window, "Hands played", 1), QString("0"));
    QCOMPARE(Cell(window, "Hands played", 0), QString("4")); // the session's own figures stay
    PlayHands(form, 1);
    QCOMPARE(FiguresOnDisk().hands, 1);
}

void StatisticsWindowTest::aScreenReaderHearsEachCellByItsRowAndColumn()
{
    Strategy::AnalysisTables tables;
    const PlayRecorder session(tables); // no hand yet
    PlayFigures lifetime;
    lifetime.hands = 40;
    lifetime.bestFinalHand = 5;
    const std::vector<CardCode> dealt = CodesOf("AS TH 5C 5D KS");
    std::copy(dealt.begin(), dealt.end(), lifetime.costliest.dealt.begin());
    lifetime.costliest.held = 0b00011;
    lifetime.costliest.best = 0b01100;
    lifetime.costliest.cost = 1.25;
    StatisticsWindow window(session, lifetime, tables, nullptr);
    window.show();

    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(window.findChild<QTableView*>("StatisticsTable"))
            ->tableInterface();
    QStringList heard;
    for (int row = 0; row < cells->rowCount(); ++row)
        for (int column = 0; column < cells->columnCount(); ++column)
            heard << cells->cellAt(row, column)->text(QAccessible::Name);
    // The row's own spoken name where its header would not read well, cards by their full
    // names, and "none" for an empty cell or a dash.
    for (const char* said :
         {"Hands played, this session: 0", "Hands played, lifetime: 40",
          "Hands played, best play: none", "Value given away, best play: $0.00",
          "Costliest hold's deal, lifetime: Ace of spades, Ten of hearts, Five of clubs, "
          "Five of diamonds, King of spades",
          "Costliest hold: kept, lifetime: Ace of spades, Ten of hearts",
          "Costliest hold: best hold, lifetime: Five of clubs, Five of diamonds",
          "Costliest hold: cost, lifetime: $1.25", "Costliest hold: kept, this session: none",
          "Best final hand, lifetime: Flush", "Best final hand, this session: none"})
        QVERIFY2(heard.contains(said), said);
    QCOMPARE(Cell(window, "   kept", 1), QString("A♠ 10♥"));
    QCOMPARE(Cell(window, "   kept", 0), QString("-"));
}

void StatisticsWindowTest::goesIntoTheTrayWithTheTable()
{
    TableWindow form;
    form.show();
    form.Menus().statistics->trigger();
    StatisticsWindow& window = *form.StatisticsShown();
    form.hide(); // as the minimize button does with a tray on the desktop
    QVERIFY(!window.isVisible());
    form.show(); // the tray icon's click
    QTRY_VERIFY(window.isVisible()); // once the table is on the screen again
    QVERIFY(window.parentWidget() == &form);
    // Closed by the player, it stays closed.
    window.close();
    form.hide();
    form.show();
    QTest::qWait(50);
    QVERIFY(!window.isVisible());
}

void StatisticsWindowTest::damagedFileIsSaidOnceAndPlayGoesOn()
{
    QDir().mkpath(QFileInfo(StatisticsPath()).absolutePath());
    QFile damaged(StatisticsPath());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"trainer\": tr");
    damaged.close();

    TableWindow form;
    BoxAnswerer boxes(&form);
    form.show();
    QCOMPARE(StatusText(form), QString("Damaged statistics kept as statistics.json.damaged."));
    QVERIFY(!form.Controller().TrainerOn());
    QVERIFY(QFile::exists(StatisticsPath() + ".damaged"));
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY(form.Controller().Game().State().inDraw);
    form.Menus().trainer->trigger(); // a sound file again
    TableWindow next;
    QVERIFY(next.Controller().TrainerOn());
    QCOMPARE(StatusText(next), QString("Click on the deck to deal."));
}

void StatisticsWindowTest::unwritableDataDirectoryIsSaidOnce()
{
    // The data directory's place is taken by a file: nothing can be made there.
    QFile blocker(QFileInfo(StatisticsPath()).absolutePath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    TableWindow form;
    BoxAnswerer boxes(&form);
    form.show();
    form.Menus().trainer->trigger();
    QVERIFY(form.Controller().TrainerOn()); // the setting holds for this run
    const QString said = StatusText(form);
    // The whole sentence in the line's width, the path shortened in its middle.
    const auto* line = form.findChild<QLabel*>("Label10");
    QVERIFY(line->fontMetrics().horizontalAdvance(said) <= line->contentsRect().width());
    QVERIFY2(said.startsWith("The statistics cannot be saved in /") && said.endsWith("Window.")
                 && said.contains(QChar(0x2026)), qPrintable(said));
    QCOMPARE(line->toolTip(), "The statistics cannot be saved in "
                                  + QFileInfo(StatisticsPath()).absolutePath() + ".");
    QTest::keyClick(&form, Qt::Key_Space); // the game plays on
    QVERIFY(form.Controller().Game().State().inDraw);
    form.Menus().trainer->trigger();
    QVERIFY(StatusText(form) != said); // not said again
}

void StatisticsWindowTest::noticeAfterALosingHandOnAFullDataDirectory()
{
    FullVolume volume;
    QNTARO_REQUIRE_FULL_VOLUME(volume);
    qputenv("XDG_DATA_HOME", QFile::encodeName(volume.Path()));
    const QString path = volume.FilePath("tst_StatisticsWindow/statistics.json");
    TableWindow form;
    BoxAnswerer boxes(&form);
    form.show();
    PlayHands(form, 1);
    QVERIFY(QFile::exists(path));
    QVERIFY(volume.Fill());

    // The next hand, held as dealt; an offer to double a win is declined, and the notice
    // comes once the hand has ended.
    QTest::keyClick(&form, Qt::Key_Space);
    QTest::keyClick(&form, Qt::Key_Space);
    QCOMPARE(form.Controller().Game().State().payout, 0);
    QCOMPARE(form.Controller().Session().Figures().hands, 2);
    const QString said = StatusText(form);
    QVERIFY2(said.startsWith("The statistics cannot be saved in "), qPrintable(said));
    form.Controller().PointerOverCards(); // the pointer over the cards asks for the next deal
    QCOMPARE(StatusText(form), said);
    form.Menus().statistics->trigger();
    const auto* notKept = form.StatisticsShown()->findChild<QLabel*>("FiguresNotKept");
    QVERIFY(notKept->isVisible());
    QVERIFY2(notKept->text().startsWith("The lifetime figures are not being saved"),
             qPrintable(notKept->text()));
    QCOMPARE(form.Controller().Lifetime().hands, 2); // shown, though not saved

    QTest::keyClick(&form, Qt::Key_Space); // the next deal takes the line back
    QCOMPARE(StatusText(form), QString("Click on the deck to change."));
    QVERIFY(form.findChild<QLabel*>("Label10")->toolTip().isEmpty());
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY(StatusText(form) != said); // said once

    // Room again: the next save keeps every hand, those that could not be saved too.
    QVERIFY(QFile::remove(volume.FilePath(".filler")));
    PlayHands(form, 1);
    QVERIFY(!notKept->isVisible());
    QCOMPARE(FiguresOnDiskAt(path).hands, 4);
    QCOMPARE(volume.Entries(), QStringList{"tst_StatisticsWindow"});
    QCOMPARE(QDir(volume.FilePath("tst_StatisticsWindow")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"statistics.json"});
}

QTEST_MAIN(StatisticsWindowTest)
#include "tst_StatisticsWindow.moc"
