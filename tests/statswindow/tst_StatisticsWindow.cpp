// The window and the statistics file: the trainer setting and the lifetime figures kept
// between runs, the statistics window following the play and its Reset, each game's rows and
// figures and the window following the game dealt, its cells as a screen reader names them,
// a damaged file said once on the status line, and a data directory that cannot be written
// or is full, whose notice stays in view until the next deal.
#include "app/ProgramTitles.h"
#include "game/NullTable.h"
#include "session/TableController.h"
#include "stats/StatisticsFile.h"
#include "strategy/AnalysisTables.h"
#include "tablewindow/GameMenus.h"
#include "tablewindow/TableWindow.h"
#include "tests/BoxAnswerer.h"
#include "tests/CardNotation.h"
#include "tests/FullVolume.h"

#include "statswindow/StatisticsWindow.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
QString StatusText(TableWindow& form) { return form.findChild<QLabel*>("Label10")->text(); }

// The statistics window's title: what it shows, then the program's name and version.
QString Titled(const QString& shown) { return shown + " - " + ProgramTitles::ApplicationTitle; }

// The game's figures in the file at `path`; none where it has none.
PlayFigures FiguresOnDiskAt(const QString& path, const std::string& game = "quintaro")
{
    const GameFigures games = StatisticsFile(path).Read().statistics.lifetime;
    return games.contains(game) ? games.at(game) : PlayFigures{};
}

// What the statistics window shows in the row headed `row`, in the session's column (0), the
// lifetime's (1) or the best play's (2).
QString Cell(const StatisticsWindow& window, const QString& row, int column)
{
    const QAbstractItemModel* table = window.findChild<QTableView*>("StatisticsTable")->model();
    for (int index = 0; index < table->rowCount(); ++index)
        if (table->headerData(index, Qt::Vertical).toString() == row)
            return table->index(index, column).data().toString();
    return "no row " + row;
}

// The rows' headers from the first final hand's row to "No win".
QStringList FinalHandRows(const StatisticsWindow& window)
{
    const QAbstractItemModel* table = window.findChild<QTableView*>("StatisticsTable")->model();
    QStringList rows;
    for (int index = 0; index < table->rowCount(); ++index)
        rows << table->headerData(index, Qt::Vertical).toString();
    const qsizetype first = rows.indexOf("Return") + 1;
    return rows.mid(first, rows.indexOf("No win") + 1 - first);
}

// Deals and draws with the cards as dealt; a win's double-up is declined.
void PlayHands(TableWindow& form, int hands)
{
    for (int hand = 0; hand < hands; ++hand) {
        QTest::keyClick(&form, Qt::Key_Space);
        WaitForTheBoxes(form.Controller());
        QTest::keyClick(&form, Qt::Key_Space);
        WaitForTheBoxes(form.Controller());
    }
    form.Controller().WaitForStatistics();
}

// The same through the controller, on a table that declines every double-up.
void PlayHands(TableController& controller, int hands)
{
    for (int hand = 0; hand < hands; ++hand) {
        controller.DealOrDraw();
        controller.DealOrDraw();
    }
    controller.WaitForStatistics();
}
} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void trainerIsKeptBetweenRuns();
    void handsAreKeptForTheSessionAndTheLifetime();
    void resetIsAskedFirst();
    void eachGameHasItsRowsAndBestPlay_data();
    void eachGameHasItsRowsAndBestPlay();
    void followsTheGameDealtWhileOpen();
    void resetEmptiesTheGameShownAlone();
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
    PlayFigures FiguresOnDisk(const std::string& game = "quintaro") const
    {
        return FiguresOnDiskAt(StatisticsPath(), game);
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
    second.Controller().WaitForStatistics();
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
    form.Controller().WaitForStatistics();
    QVERIFY(form.Controller().Lifetime() == PlayFigures{});
    QVERIFY(FiguresOnDisk() == PlayFigures{});
    QCOMPARE(Cell(window, "Hands played", 1), QString("0"));
    QCOMPARE(Cell(window, "Hands played", 0), QString("4")); // the session's own figures stay
    PlayHands(form, 1);
    QCOMPARE(FiguresOnDisk().hands, 1);
}

void StatisticsWindowTest::eachGameHasItsRowsAndBestPlay_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("topRow");
    QTest::addColumn<QString>("lowestRow");
    QTest::addColumn<int>("rows"); // the final hands' rows, No win among them
    QTest::addColumn<QString>("bestReturn"); // as the analysis has it
    QTest::newRow("the classic game") << "quintaro" << "Statistics" << "Royal flush"
                                      << "Jacks or better" << 10 << "241%";
    QTest::newRow("Deuces Wild") << "deuces-wild" << "Deuces Wild Statistics"
                                 << "Natural royal flush" << "Three of a kind" << 11 << "101%";
    QTest::newRow("Double Double Bonus: thirteen rows")
        << "double-double-bonus-9-6" << "Double Double Bonus 9/6 Statistics"
        << "Royal flush" << "Jacks or better" << 14 << "99%";
    QTest::newRow("Joker Poker") << "joker-poker" << "Joker Poker Statistics"
                                 << "Natural royal flush" << "Kings or better" << 12 << "101%";
}

// The window of a game names it (the classic game's as ever), shows its final hands by its
// own rows, top row first, each name and figure whole (the widest deal: four tens, with the
// joker where the game deals it), and the game's own exact figures under best play.
void StatisticsWindowTest::eachGameHasItsRowsAndBestPlay()
{
    QFETCH(QString, game);
    QFETCH(QString, title);
    QFETCH(QString, topRow);
    QFETCH(QString, lowestRow);
    QFETCH(int, rows);
    QFETCH(QString, bestReturn);
    const GameVariant& variant = *FindGameVariant(game.toStdString());
    Strategy::AnalysisTables tables(variant.payTable);
    const PlayRecorder session(tables);
    PlayFigures lifetime;
    lifetime.hands = 10;
    lifetime.finalHands[std::size_t(rows - 1)] = 10;
    lifetime.bestFinalHand = 1;
    const CardCode odd = variant.payTable.DeckCards() > DeckSize ? JokerCode : CodeOf("9S");
    lifetime.costliest = {{odd, CodeOf("TH"), CodeOf("TD"), CodeOf("TC"), CodeOf("TS")},
                          0b00001, 0b11110, 9.99};
    StatisticsWindow window(session, lifetime, tables, nullptr, variant);
    window.show();
    QCOMPARE(window.windowTitle(), Titled(title));
    const QStringList finalHands = FinalHandRows(window);
    QCOMPARE(finalHands.size(), rows);
    QCOMPARE(finalHands.front(), topRow);
    QCOMPARE(finalHands[rows - 2], lowestRow);
    QCOMPARE(Cell(window, lowestRow, 1), QString("10 (100%)"));
    QCOMPARE(Cell(window, "Best final hand", 1), topRow);
    const auto* table = window.findChild<QTableView*>("StatisticsTable");
    for (const QString& name : finalHands)
        QVERIFY2(table->verticalHeader()->width()
                     >= table->verticalHeader()->fontMetrics().horizontalAdvance(name),
                 qPrintable(name));
    for (const QString& row : {topRow, QString("Costliest hold's deal")}) {
        const QString figure = row == topRow ? Cell(window, "Best final hand", 1)
                                             : Cell(window, row, 1);
        QVERIFY2(table->columnWidth(1) > table->fontMetrics().horizontalAdvance(figure),
                 qPrintable(figure));
    }
    QTRY_VERIFY(window.BestPlayShown());
    QCOMPARE(Cell(window, "Return", 2), bestReturn);
}

void StatisticsWindowTest::followsTheGameDealtWhileOpen()
{
    NullTable view; // declines every double-up
    TableController controller(view, StatisticsPath());
    view.AnswerThrough(controller);
    controller.Start();
    QWidget table;
    PlayHands(controller, 2);
    StatisticsWindow window(controller, &table);
    window.show();
    QTRY_VERIFY(window.BestPlayShown());
    const QString classicReturn = Cell(window, "Return", 2);

    controller.ChooseGame("deuces-wild");
    // At once: the game's name, its rows, and its figures, none yet.
    QCOMPARE(window.windowTitle(), Titled("Deuces Wild Statistics"));
    QCOMPARE(Cell(window, "Hands played", 0), QString("0"));
    QCOMPARE(Cell(window, "Hands played", 1), QString("0"));
    QCOMPARE(Cell(window, "Four deuces", 1), QString("0"));
    QCOMPARE(Cell(window, "Jacks or better", 0), QString("no row Jacks or better"));
    QCOMPARE(Cell(window, "Return", 2), QString()); // till the game's analysis has it
    PlayHands(controller, 3);
    QCOMPARE(Cell(window, "Hands played", 0), QString("3"));
    QCOMPARE(Cell(window, "Hands played", 1), QString("3"));
    QCOMPARE(Cell(window, "Staked", 0), QString("$15")); // five coins a hand
    QTRY_VERIFY(window.BestPlayShown());
    QCOMPARE(Cell(window, "Return", 2), QString("101%"));

    // Back to the classic game: its figures as they were.
    controller.ChooseGame("quintaro");
    QCOMPARE(window.windowTitle(), Titled("Statistics"));
    QCOMPARE(Cell(window, "Hands played", 0), QString("2"));
    QCOMPARE(Cell(window, "Hands played", 1), QString("2"));
    QCOMPARE(Cell(window, "Staked", 1), QString("$2"));
    QCOMPARE(Cell(window, "Return", 2), classicReturn); // worked out once
    controller.WaitForStatistics();
    QCOMPARE(FiguresOnDisk().hands, 2);
    QCOMPARE(FiguresOnDisk("deuces-wild").hands, 3);
    QCOMPARE(FiguresOnDisk("deuces-wild").staked, 15);
}

void StatisticsWindowTest::resetEmptiesTheGameShownAlone()
{
    NullTable view;
    TableController controller(view, StatisticsPath());
    view.AnswerThrough(controller);
    controller.Start();
    QWidget table;
    PlayHands(controller, 2);
    controller.ChooseGame("joker-poker");
    PlayHands(controller, 3);
    StatisticsWindow window(controller, &table);
    window.show();
    BoxAnswerer boxes(&window);
    boxes.answers = {QMessageBox::Yes};
    window.findChild<QPushButton*>("ResetLifetime")->click();
    QCOMPARE(boxes.texts, QStringList{"Reset the lifetime statistics of Joker Poker?\n\nThe "
                                      "figures of all your play of Joker Poker so far start "
                                      "again from zero; those of the other games stay."});
    QCOMPARE(Cell(window, "Hands played", 1), QString("0"));
    QCOMPARE(Cell(window, "Hands played", 0), QString("3"));
    controller.WaitForStatistics();
    QCOMPARE(FiguresOnDisk("joker-poker").hands, 0);
    QCOMPARE(FiguresOnDisk().hands, 2);
    controller.ChooseGame("quintaro");
    QCOMPARE(Cell(window, "Hands played", 1), QString("2"));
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
    QTRY_VERIFY(window.BestPlayShown());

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
    form.Controller().WaitForStatistics();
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
    form.Controller().WaitForStatistics();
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
    form.Controller().WaitForStatistics();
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
    WaitForTheBoxes(form.Controller());
    form.Controller().WaitForStatistics();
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
    WaitForTheBoxes(form.Controller());
    form.Controller().WaitForStatistics();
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
