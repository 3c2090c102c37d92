// The statistics window on a real display with a window manager, as a player meets it: a
// few hundred hands played by the keys with it open beside the table, holds both best and
// not, some double-ups taken. It follows every hand, the table keeps the keys, and its
// figures and chart agree with the play. A screenshot of the screen is kept for a look.
// With the keyboard alone: Tab and Shift+Tab go round the table, the chart and the buttons,
// and each opening puts the focus on the table, never on a button Space would press. A
// casino game's window, with the most rows of any game, shows them all and each whole.
#include "game/GameVariant.h"
#include "game/NullTable.h"
#include "game/TickingClock.h"
#include "session/TableController.h"
#include "stats/PlayRecorder.h"
#include "statswindow/StatisticsChart.h"
#include "statswindow/StatisticsWindow.h"
#include "strategy/AnalysisTables.h"
#include "tablewindow/GameMenus.h"
#include "tablewindow/TableWindow.h"
#include "tests/BoxAnswerer.h"
#include "tests/xvfb/XdotoolDriver.h"

#include <QAction>
#include <QHeaderView>
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include <numeric>

class StatisticsOnDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void aFewHundredHandsWithTheWindowOpen();
    void keysGoRoundTheWindow();
    void aCasinoGamesWindowShowsEveryRow();

private:
    QTemporaryDir dataHome_;
};

void StatisticsOnDisplayTest::aFewHundredHandsWithTheWindowOpen()
{
    qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit());
    TableWindow form;
    ShowWithFocus(form);
    form.Menus().statistics->trigger();
    StatisticsWindow& window = *form.StatisticsShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(QGuiApplication::primaryScreen()->geometry().contains(window.frameGeometry()),
             qPrintable(QString("at %1, %2, %3 x %4").arg(window.frameGeometry().x())
                            .arg(window.frameGeometry().y()).arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    BoxAnswerer boxes(&form);
    const int hands = 300;
    for (int hand = 0; hand < hands; ++hand) {
        boxes.answers = {hand % 3 == 0 ? QMessageBox::Yes : QMessageBox::No};
        QTest::keyClick(&form, Qt::Key_Space);
        WaitForTheBoxes(form.Controller());
        if (hand % 2 == 0) {
            QTest::keyClick(&form, Qt::Key_H); // the best hold
        } else {
            // Some other hold: one or two cards thrown away.
            QTest::keyClick(&form, Qt::Key(Qt::Key_1 + hand % 5));
            if (hand % 3 == 0)
                QTest::keyClick(&form, Qt::Key(Qt::Key_1 + (hand + 2) % 5));
        }
        QTest::keyClick(&form, Qt::Key_Space);
        WaitForTheBoxes(form.Controller());
        for (int pick = 0; form.Controller().Game().State().inDouble && pick < 20; ++pick) {
            QTest::keyClick(&form, Qt::Key_2);
            WaitForTheBoxes(form.Controller());
        }
        QVERIFY(!form.Controller().Game().State().inDouble);
    }

    const PlayFigures& played = form.Controller().Session().Figures();
    QCOMPARE(played.hands, hands);
    QCOMPARE(std::accumulate(played.finalHands.begin(), played.finalHands.end(), std::int64_t{0}),
             hands);
    QVERIFY(played.bestHolds >= hands / 2);
    QVERIFY(played.otherHolds > 0 && played.givenAway > 0);
    QVERIFY(played.doubleUpsTaken > 0);
    QCOMPARE(played.Net(), std::int64_t{form.Controller().Game().State().cash} - 100);
    const auto* table = window.findChild<QTableView*>("StatisticsTable");
    QCOMPARE(table->model()->index(0, 0).data().toString(), QString::number(hands));
    // One point every two hands, since 300 would pass the chart's points.
    QCOMPARE(window.Chart().Stride(), std::size_t(2));
    QCOMPARE(window.Chart().PointCount(), hands / 2);

    // A click on it brings it in front of the table, as the window manager does.
    MoveMouseTo(window.mapToGlobal(QPoint(window.width() / 2, 2)));
    Xdotool({"click", "1"});
    QTRY_VERIFY(window.isActiveWindow());
    QTest::qWait(300); // the last paint
    const QString directory = qEnvironmentVariable("QNTARO_SCREENSHOT_DIR");
    if (!directory.isEmpty()) {
        QProcess import;
        import.start("import", {"-window", "root", directory + "/statistics-window.png"});
        QVERIFY(import.waitForFinished(20000));
    }
}

void StatisticsOnDisplayTest::keysGoRoundTheWindow()
{
    qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit());
    TableWindow form;
    ShowWithFocus(form);
    const auto focusName = [] {
        const QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString("nothing");
    };
    const QStringList round = {"StatisticsTable", "StatisticsChart", "ResetLifetime",
                               "CloseStatistics"};
    for (int opening = 0; opening < 2; ++opening) {
        Xdotool({"key", "F10"}); // the option menu, and S its Statistics...
        Xdotool({"key", "s"});
        QTRY_VERIFY(form.StatisticsShown() && form.StatisticsShown()->isActiveWindow());
        StatisticsWindow& window = *form.StatisticsShown();
        QCOMPARE(focusName(), round[0]);
        for (int step = 1; step <= round.size(); ++step) {
            Xdotool({"key", "Tab"});
            QTRY_COMPARE(focusName(), round[step % round.size()]);
        }
        for (int step = round.size() - 1; step >= 0; --step) {
            Xdotool({"key", "shift+Tab"});
            QTRY_COMPARE(focusName(), round[step]);
        }
        // The arrow keys stay inside the table.
        Xdotool({"key", "Down"});
        QCOMPARE(focusName(), round[0]);
        // Closed by its Close button, from the keys: the next opening starts on the table.
        Xdotool({"key", "shift+Tab"});
        QTRY_COMPARE(focusName(), QString("CloseStatistics"));
        Xdotool({"key", "space"});
        QTRY_VERIFY(!window.isVisible());
        QTRY_VERIFY(form.isActiveWindow());
    }
}

void StatisticsOnDisplayTest::aCasinoGamesWindowShowsEveryRow()
{
    // Forty hands of Double Double Bonus at five coins, through the engine: its recorder
    // keeps the figures the window shows.
    const GameVariant& game = *FindGameVariant("double-double-bonus-9-6");
    NullTable table;
    TickingClock clock(7);
    MersenneRandom random;
    GameEngine engine(table, clock, random, game.payTable);
    table.AnswerThrough(engine);
    Strategy::AnalysisTables tables(game.payTable);
    PlayRecorder session(tables);
    engine.SetEvents(&session);
    engine.StartUp();
    engine.ChangeBet(game.payTable.fullStakeCoins);
    for (int hand = 0; hand < 40; ++hand) {
        if (engine.State().cash < engine.State().bet)
            engine.NewGame(); // as a player starts again
        engine.DealOrDraw();
        if (hand % 3 == 0)
            engine.ChooseCard(1 + hand % 5);
        engine.DealOrDraw();
    }
    StatisticsWindow window(session, session.Figures(), tables, nullptr, game);
    window.PlaceBeside({0, 0, 1, 1}); // as beside a table at the screen's corner
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window.geometry()));
    QTRY_VERIFY(window.BestPlayShown());
    const auto* figures = window.findChild<QTableView*>("StatisticsTable");
    const int rows = figures->model()->rowCount();
    QVERIFY(figures->rowViewportPosition(rows - 1) + figures->rowHeight(rows - 1)
            <= figures->viewport()->height());
    QCOMPARE(figures->model()->index(0, 0).data().toString(), QString("40"));
    QTest::qWait(300); // the last paint
    const QString directory = qEnvironmentVariable("QNTARO_SCREENSHOT_DIR");
    if (!directory.isEmpty()) {
        QProcess import;
        import.start("import", {"-window", "root", directory + "/statistics-window-casino.png"});
        QVERIFY(import.waitForFinished(20000));
    }
}

QTEST_MAIN(StatisticsOnDisplayTest)
#include "tst_StatisticsOnDisplay.moc"
