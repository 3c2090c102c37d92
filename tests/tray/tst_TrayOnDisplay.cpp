// The game's tray icon on a real X display, hosted by trayer and used through the mouse as a
// player would (with xdotool). The run starts with no notification area: the minimize button
// then minimizes the window to the taskbar. Then the tray host starts, the icon appears, and
// the window hides into the tray and comes back from it. Runs with and without a window
// manager: under one, the window has been to the taskbar and back before it first hides into
// the tray, and the window manager's own minimize goes to the tray too. The statistics window
// open beside the table goes into the tray with it and comes back behind it, the table
// keeping the keys.
#include "platform/TrayIcon.h"
#include "session/TableController.h"
#include "statswindow/StatisticsWindow.h"
#include "tablewindow/GameMenus.h"
#include "tablewindow/TableWindow.h"
#include "tests/BoxAnswerer.h"

#include "tests/xvfb/XdotoolDriver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Whether the X server shows the window: a hidden window is unmapped, and so has no taskbar
// entry either.
bool Mapped(const QWidget& window)
{
    static xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
        xcb_get_window_attributes_reply(
            connection,
            xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window.winId())),
            nullptr),
        &free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window system's own show events come on top of the program's.
        if (event->type() == QEvent::Show && !event->spontaneous())
            ++shows;
        return false;
    }
};

} // namespace

class TrayOnDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void withoutATrayMinimizeGoesToTheTaskbar();
    void theIconAppearsWithTheTray();
    void minimizeHidesAndAClickBringsBackTheSameHand_data();
    void minimizeHidesAndAClickBringsBackTheSameHand();
    void clicksOnTheIcon_data();
    void clicksOnTheIcon();
    void rightPressOpensTheOptionMenu();
    void menuCommandsActOnTheHiddenWindow_data();
    void menuCommandsActOnTheHiddenWindow();
    void statisticsWindowComesBackBehindTheTable(); // last: it plays on

private:
    void ClickTheIcon(int clicks = 1);
    void ClickMinimize();
    void ExpectHidden();
    void ExpectOnView();
    void Screenshot(const QString& name, QRect area) const;

    std::unique_ptr<TableWindow> form_;
    QProcess trayHost_;
    QTemporaryDir dataDir_;
    QPoint home_;
    QElapsedTimer sinceIconClick_;
};

void TrayOnDisplayTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QVERIFY(dataDir_.isValid());
    form_ = std::make_unique<TableWindow>();
    form_->Controller().SavedGame().ExeDir = (dataDir_.path() + '/').toStdString();
    ShowWithFocus(*form_);
    if (QTest::currentTestFailed())
        return;
    home_ = form_->pos();
}

void TrayOnDisplayTest::cleanupTestCase()
{
    form_.reset();
    trayHost_.kill();
    trayHost_.waitForFinished();
}

void TrayOnDisplayTest::cleanup()
{
    if (QTest::currentTestFailed())
        Xdotool({"mouseup", "1", "mouseup", "3", "key", "Escape"});
}

void TrayOnDisplayTest::ClickTheIcon(int clicks)
{
    // A click within the double-click time of the last one would be its second.
    if (sinceIconClick_.isValid())
        QTest::qWait(int(std::max<qint64>(
            0, QApplication::doubleClickInterval() + 50 - sinceIconClick_.elapsed())));
    MoveMouseTo(form_->Tray().Geometry().center());
    Xdotool({"click", "--repeat", QString::number(clicks), "--delay", "80", "1"});
    sinceIconClick_.start();
}

void TrayOnDisplayTest::ClickMinimize()
{
    MoveMouseTo(form_->mapToGlobal(QPoint(360, 21)));
    Xdotool({"click", "1"});
}

void TrayOnDisplayTest::ExpectHidden()
{
    QTRY_VERIFY(!form_->isVisible());
    QTRY_VERIFY(!Mapped(*form_));
    QVERIFY(form_->Tray().Geometry().isValid()); // the way back stays on view
}

void TrayOnDisplayTest::ExpectOnView()
{
    QTRY_VERIFY(form_->isVisible());
    QTRY_VERIFY(Mapped(*form_));
    QVERIFY(!form_->isMinimized());
    QTRY_COMPARE(form_->pos(), home_);
    QCOMPARE(form_->size(), QSize(TableWindow::ClientWidth, TableWindow::ClientHeight));
}

void TrayOnDisplayTest::Screenshot(const QString& name, QRect area) const
{
    const QString directory = qEnvironmentVariable("QNTARO_SCREENSHOT_DIR");
    if (directory.isEmpty() || WindowManagerRuns())
        return;
    form_->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(directory + '/' + name);
}

void TrayOnDisplayTest::withoutATrayMinimizeGoesToTheTaskbar()
{
    QVERIFY(!TrayIcon::TrayAvailable());
    ClickMinimize();
    // Never hidden with no icon to come back from.
    QTRY_VERIFY(form_->isMinimized());
    QVERIFY(form_->isVisible());
    if (WindowManagerRuns()) {
        // Iconified by the window manager; the taskbar's click activates it again.
        QTRY_VERIFY(!Mapped(*form_));
        Xdotool({"windowactivate", QString::number(form_->winId())});
    } else {
        // Nobody iconifies a window on a bare display: it stays where it was.
        QVERIFY(Mapped(*form_));
        form_->showNormal();
    }
    ExpectOnView();
}

void TrayOnDisplayTest::theIconAppearsWithTheTray()
{
    // The notification area turns up while the program runs.
    trayHost_.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request",
                               "--height", "24", "--SetDockType", "true"});
    QVERIFY(trayHost_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(TrayIcon::TrayAvailable(), 10000);
    // Its geometry reads 0,0 until trayer has taken the icon in; then it stands on the screen.
    const auto placed = [this] {
        const QRect icon = form_->Tray().Geometry();
        return icon.isValid() && icon.topLeft() != QPoint(0, 0)
            && QRect(0, 0, 1024, 768).contains(icon);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(placed(), qPrintable(QDebug::toString(form_->Tray().Geometry())),
                              10000);
    QCOMPARE(form_->Tray().Hint(),
             QString("Quintaro 2.02b - Copyright \u00a9 2026 the Quintaro developers"));
    QCOMPARE(form_->Tray().PopupMenu(), form_->Menus().optionMenu);
    QTest::qWait(300);
    Screenshot("tray-icon.png", QRect(1024 - 200, 0, 200, 40));
}

void TrayOnDisplayTest::minimizeHidesAndAClickBringsBackTheSameHand_data()
{
    QTest::addColumn<bool>("byWindowSystem");
    QTest::newRow("minimize button") << false;
    QTest::newRow("window manager's minimize") << true;
}

void TrayOnDisplayTest::minimizeHidesAndAClickBringsBackTheSameHand()
{
    QFETCH(bool, byWindowSystem);
    if (byWindowSystem && !WindowManagerRuns())
        QSKIP("only a window manager minimizes a window of its own accord");
    // A hand between the deal and the draw.
    if (!form_->Controller().Game().State().inDraw) {
        MoveMouseTo(form_->mapToGlobal(QPoint(50, 200)));
        Xdotool({"click", "1"});
    }
    QTRY_VERIFY(form_->Controller().Game().State().inDraw);
    const auto hand = form_->Controller().Game().State().hand;
    const auto cash = form_->Controller().Game().State().cash;

    if (byWindowSystem)
        Xdotool({"windowminimize", QString::number(form_->winId())}); // ICCCM's iconify request
    else
        ClickMinimize();
    ExpectHidden();
    ClickTheIcon();
    ExpectOnView();
    QVERIFY(form_->Controller().Game().State().inDraw);
    QCOMPARE(form_->Controller().Game().State().hand, hand);
    QCOMPARE(form_->Controller().Game().State().cash, cash);
}

void TrayOnDisplayTest::clicksOnTheIcon_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("shows");
    QTest::newRow("click, on view") << false << 1 << 0;
    QTest::newRow("double click, on view") << false << 2 << 0;
    QTest::newRow("click, hidden") << true << 1 << 1;
    QTest::newRow("double click, hidden") << true << 2 << 1;
}

void TrayOnDisplayTest::clicksOnTheIcon()
{
    QFETCH(bool, hidden);
    QFETCH(int, clicks);
    QFETCH(int, shows);
    if (hidden) {
        ClickMinimize();
        ExpectHidden();
    }
    ShowCounter counter;
    form_->installEventFilter(&counter);
    ClickTheIcon(clicks);
    QTest::qWait(300);
    form_->removeEventFilter(&counter);
    QCOMPARE(counter.shows, shows);
    ExpectOnView();
}

void TrayOnDisplayTest::statisticsWindowComesBackBehindTheTable()
{
    form_->Menus().statistics->trigger();
    StatisticsWindow& window = *form_->StatisticsShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Back to the table (the statistics window may cover the part a click would take), and
    // into the tray with both.
    const QString table = QString::number(form_->winId());
    if (WindowManagerRuns())
        Xdotool({"windowactivate", table});
    else
        Xdotool({"windowraise", table, "windowfocus", table});
    QTRY_VERIFY(form_->isActiveWindow());
    ClickMinimize();
    ExpectHidden();
    QTRY_VERIFY(!Mapped(window));
    ClickTheIcon();
    ExpectOnView();
    QTRY_VERIFY(Mapped(window));
    QCOMPARE(window.parentWidget(), form_.get());
    QTRY_VERIFY(form_->isActiveWindow());
    QTest::qWait(300); // and keeps it
    QVERIFY(form_->isActiveWindow());
    QVERIFY(!window.isActiveWindow());
    Screenshot("statistics-back-from-the-tray.png", QRect(0, 0, 1024, 768));
    // Space reaches the table: the hand in play is drawn, or the next one dealt.
    BoxAnswerer boxes(form_.get());
    const bool inDraw = form_->Controller().Game().State().inDraw;
    Xdotool({"key", "space"});
    QTRY_VERIFY(form_->Controller().Game().State().inDraw != inDraw && !form_->Controller().Game().State().inDouble);
    window.close();
}

void TrayOnDisplayTest::rightPressOpensTheOptionMenu()
{
    const QMenu* menu = form_->Menus().optionMenu;
    MoveMouseTo(form_->Tray().Geometry().center());
    Xdotool({"mousedown", "3"});
    QTRY_VERIFY(menu->isVisible()); // on the press, before the release
    QTest::qWait(200);
    Screenshot("tray-menu.png", QRect(1024 - 300, 0, 300, 260));
    Xdotool({"mouseup", "3"});
    QTest::qWait(200);
    QVERIFY(menu->isVisible());
    Xdotool({"key", "Escape"});
    QTRY_VERIFY(!menu->isVisible());
    ExpectOnView();
}

void TrayOnDisplayTest::menuCommandsActOnTheHiddenWindow_data()
{
    // The access keys that choose the command in the option menu; the deck's back is then
    // clicked in its submenu.
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("New") << QStringList{"n"};
    QTest::newRow("Restore Game") << QStringList{"r"};
    QTest::newRow("Backup Game") << QStringList{"b"};
    QTest::newRow("Deck Picture") << QStringList{"d"};
    QTest::newRow("About") << QStringList{"h", "a"};
}

void TrayOnDisplayTest::menuCommandsActOnTheHiddenWindow()
{
    QFETCH(QStringList, keys);
    const QString tag = QTest::currentDataTag();
    const GameEngine& game = form_->Controller().Game();
    const QString iniPath = dataDir_.filePath(SavedGamePlace::IniFileName);
    QFile::remove(iniPath);
    if (tag == "New") {
        if (!game.State().inDraw)
            form_->Controller().DealOrDraw(); // a hand in play, the stake taken
        QVERIFY(game.State().inDraw);
        QVERIFY(game.State().cash < 100);
    } else if (tag == "Restore Game") {
        QFile file(iniPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Game]\nCash=250\nBet=5\n");
    }

    ClickMinimize();
    ExpectHidden();
    // The About box is modal: closed once it shows, noting whether the window stayed hidden.
    bool boxOpenedOverHiddenWindow = false;
    QTimer closeBoxes;
    connect(&closeBoxes, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            boxOpenedOverHiddenWindow = !form_->isVisible();
            box->reject();
        }
    });
    closeBoxes.start(200);
    MoveMouseTo(form_->Tray().Geometry().center());
    Xdotool({"click", "3"});
    QTRY_VERIFY(form_->Menus().optionMenu->isVisible());
    for (const QString& key : keys)
        Xdotool({"key", key});
    if (tag == "Deck Picture") {
        // "&3 - Fishes1", the third of the submenu's items in their columns.
        const QMenu* decks = form_->Menus().deckPictureMenu;
        QTRY_VERIFY(decks->isVisible());
        QList<QWidget*> items;
        for (QWidget* child : decks->findChildren<QWidget*>())
            if (child->isVisible() && child->findChildren<QWidget*>().isEmpty()
                && !qobject_cast<QFrame*>(child)) // the bar between the columns
                items.append(child);
        QCOMPARE(items.size(), GameMenus::DeckItemCount);
        MoveMouseTo(items[2]->mapToGlobal(items[2]->rect().center()));
        Xdotool({"click", "1"});
    }
    QTRY_VERIFY(!form_->Menus().optionMenu->isVisible());
    QTest::qWait(200);
    QVERIFY(!form_->isVisible());
    QVERIFY(!Mapped(*form_));

    if (tag == "New") {
        QVERIFY(!game.State().inDraw);
        QCOMPARE(game.State().cash, 100);
    } else if (tag == "Restore Game") {
        QCOMPARE(game.State().cash, 250);
        QCOMPARE(game.State().bet, 5);
    } else if (tag == "Backup Game") {
        QFile file(iniPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("Cash=" + QByteArray::number(game.State().cash)));
    } else if (tag == "Deck Picture") {
        QCOMPARE(game.State().deckBack, CardBack::Fishes1);
    } else if (tag == "About") {
        QTRY_VERIFY(boxOpenedOverHiddenWindow);
    }

    ClickTheIcon();
    ExpectOnView();
    // What the commands changed shows at once.
    // (New and Restore write the bare number, the game's other steps a dollar sign first.)
    const auto* cash = form_->findChild<QLabel*>("CashLabel1");
    QVERIFY(cash->text() == QString::number(game.State().cash)
            || cash->text() == QString("$%1").arg(game.State().cash));
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    TrayOnDisplayTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TrayOnDisplay.moc"
