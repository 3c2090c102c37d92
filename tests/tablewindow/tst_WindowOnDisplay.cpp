// The game's window on a real X display, used through the mouse as a player would (with
// xdotool): the pointer over each element, the buttons' looks, the drag by the title bar,
// the look when another program takes the focus. Runs with and without a window manager.
#include "game/CursorIndex.h"
#include "game/GameTexts.h"
#include "pictures/PictureSet.h"
#include "platform/FlatButton.h"
#include "platform/WindowDrag.h"
#include "session/TableController.h"
#include "tablewindow/TableWindow.h"
#include "tests/BoxAnswerer.h"

#include "tests/xvfb/XdotoolDriver.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QMenu>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>

namespace {

const QStringList CursorNames{"PNORMAL", "PHAND", "PINFO", "PMINIMIZE", "PMOVE", "POPTIONS",
                              "PEXIT", "PNOP", "PBET", "PDEAL", "PCHANGE"};

// The pointer the X server shows now, by the name of the program's cursor it matches.
QString ShownCursor()
{
    static xcb_connection_t* connection = [] {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
        return c;
    }();
    std::unique_ptr<xcb_xfixes_get_cursor_image_reply_t, decltype(&free)> reply(
        xcb_xfixes_get_cursor_image_reply(connection, xcb_xfixes_get_cursor_image(connection),
                                          nullptr),
        &free);
    if (!reply)
        return "none";
    const QImage shown(reinterpret_cast<const uchar*>(
                           xcb_xfixes_get_cursor_image_cursor_image(reply.get())),
                       reply->width, reply->height, QImage::Format_ARGB32_Premultiplied);
    const QPoint hotspot(reply->xhot, reply->yhot);
    for (const QString& name : CursorNames) {
        const auto cursor = PictureSet::Cursor(name);
        const QImage own = cursor->image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (own.size() != shown.size() || cursor->hotspot != hotspot)
            continue;
        bool same = true;
        for (int y = 0; y < own.height() && same; ++y)
            for (int x = 0; x < own.width() && same; ++x) {
                const QRgb a = own.pixel(x, y), b = shown.pixel(x, y);
                same = qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2
                    && qAbs(qBlue(a) - qBlue(b)) <= 2 && qAbs(qAlpha(a) - qAlpha(b)) <= 2;
            }
        if (same)
            return name;
    }
    return QString("another cursor, %1 x %2").arg(shown.width()).arg(shown.height());
}

// Moves the held pointer from start the way a hand does: a pixel's step, then five equal
// steps of stride.
void DragPointer(QPoint start, QPoint stride)
{
    const QPoint firstStep(1, 1);
    MoveMouseTo(start + firstStep);
    for (int step = 1; step <= 5; ++step)
        MoveMouseTo(start + firstStep + stride * step);
}

// Whether the window moved with the pointer of DragPointer. Without a window manager the
// game follows every motion. A window manager moves the window from where the pointer is
// when the game hands it the move, on the first motion; on a busy machine one of the
// strides may already have gone by then, so it must have followed whole strides, at least
// the last four.
bool MovedWithThePointer(QPoint moved, QPoint stride)
{
    if (!WindowManagerRuns())
        return moved == QPoint(1, 1) + stride * 5;
    for (int strides = 4; strides <= 5; ++strides)
        if (moved == stride * strides)
            return true;
    return false;
}

// Where a double click lands, and in which state of the game.
enum class DoubleClicked { IdleDeck, DealtDeck, DealtCard, DoubleUpPick, TitleBar };

} // namespace

Q_DECLARE_METATYPE(DoubleClicked)

class WindowOnDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pointerOverEachElement_data();
    void pointerOverEachElement();
    void buttonLooksOnHoverAndPress_data();
    void buttonLooksOnHoverAndPress();
    void dragByTheTitleBar_data();
    void dragByTheTitleBar();
    void anotherProgramTakesTheFocus();
    void aDoubleClickIsOneClick_data();
    void aDoubleClickIsOneClick();
    void aDealDisablesTheBetButton();

private:
    // What the screen shows of the window now.
    QImage OnScreen(QRect inWindow) const;
    QImage Expected(const QString& strip, int look, QRect geometry, QPoint origin) const;
    bool BarLooksActive() const;
    bool BarLooksInactive() const;
    void Screenshot(const QString& name) const;
    void ClickOnTheBar();

    std::unique_ptr<TableWindow> form_;
    QProcess other_; // another program, to take the focus
    QPoint home_;
};

void WindowOnDisplayTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    form_ = std::make_unique<TableWindow>();
    ShowWithFocus(*form_);
    if (QTest::currentTestFailed())
        return;
    home_ = form_->pos();
    QCOMPARE(home_ + QPoint(201, 151), QPoint(512, 384)); // centred on the 1024 x 768 screen
    QTRY_VERIFY(BarLooksActive());
    MoveMouseTo({5, 5});
    QTest::qWait(200);
    Screenshot("window-at-rest.png");
}

void WindowOnDisplayTest::cleanupTestCase()
{
    other_.kill();
    other_.waitForFinished();
    form_.reset();
}

void WindowOnDisplayTest::init()
{
    if (form_->pos() != home_) {
        form_->move(home_);
        QTRY_COMPARE(form_->pos(), home_);
    }
}

void WindowOnDisplayTest::cleanup()
{
    // A failed step must not leave a mouse button held for the next.
    if (QTest::currentTestFailed())
        Xdotool({"mouseup", "1", "mouseup", "2", "mouseup", "3"});
}

QImage WindowOnDisplayTest::OnScreen(QRect inWindow) const
{
    const QRect global(form_->mapToGlobal(inWindow.topLeft()), inWindow.size());
    return form_->screen()
        ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage WindowOnDisplayTest::Expected(const QString& strip, int look, QRect geometry,
                                     QPoint origin) const
{
    // The table, the active title bar over it, the cell over both.
    QImage table =
        PictureSet::WindowPicture("BACKGROUND").convertToFormat(QImage::Format_RGB32);
    QPainter painter(&table);
    painter.drawImage(QPoint(11, 11), PictureSet::WindowPicture("BAR_ACTIVE"));
    painter.drawImage(geometry.topLeft() + origin, PictureSet::GlyphCell(strip, look));
    return table.copy(geometry);
}

bool WindowOnDisplayTest::BarLooksActive() const
{
    // The part of the bar between the title text and the minimize button.
    const QRect part(150, 11, 190, 20);
    return OnScreen(part) == PictureSet::WindowPicture("BAR_ACTIVE")
                                 .copy(part.translated(-11, -11))
                                 .convertToFormat(QImage::Format_RGB32);
}

bool WindowOnDisplayTest::BarLooksInactive() const
{
    const QRect part(150, 11, 190, 20);
    return OnScreen(part) == PictureSet::WindowPicture("BAR_INACTIVE")
                                 .copy(part.translated(-11, -11))
                                 .convertToFormat(QImage::Format_RGB32);
}

void WindowOnDisplayTest::Screenshot(const QString& name) const
{
    const QString directory = qEnvironmentVariable("QNTARO_SCREENSHOT_DIR");
    if (directory.isEmpty() || WindowManagerRuns())
        return;
    OnScreen(form_->rect()).save(directory + '/' + name);
}

void WindowOnDisplayTest::pointerOverEachElement_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("cursor");
    QTest::newRow("title bar") << QPoint(200, 20) << "PMOVE";
    QTest::newRow("title text") << QPoint(50, 21) << "PMOVE";
    QTest::newRow("menu button") << QPoint(21, 21) << "POPTIONS";
    QTest::newRow("minimize button") << QPoint(360, 21) << "PMINIMIZE";
    QTest::newRow("close button") << QPoint(380, 21) << "PEXIT";
    QTest::newRow("bet button") << QPoint(319, 282) << "PBET";
    QTest::newRow("logo button") << QPoint(188, 235) << "PINFO";
    QTest::newRow("first slot") << QPoint(50, 90) << "PNOP";
    QTest::newRow("fifth slot") << QPoint(350, 90) << "PNOP";
    QTest::newRow("deck") << QPoint(50, 200) << "PDEAL";
    QTest::newRow("table") << QPoint(235, 150) << "PNORMAL";
    QTest::newRow("pay table") << QPoint(330, 200) << "PNORMAL";
    QTest::newRow("cash label") << QPoint(190, 185) << "PNORMAL";
    QTest::newRow("status line") << QPoint(100, 283) << "PNORMAL";
    QTest::newRow("bet label") << QPoint(360, 282) << "PNORMAL";
}

void WindowOnDisplayTest::pointerOverEachElement()
{
    QFETCH(QPoint, at);
    QFETCH(QString, cursor);
    MoveMouseTo(form_->mapToGlobal(at));
    QTRY_COMPARE(ShownCursor(), cursor);
}

void WindowOnDisplayTest::buttonLooksOnHoverAndPress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("strip");
    for (const auto& [name, strip] :
         {std::pair{"MenuBtn1", "GLYPH_MENU"}, {"MinimizeBtn1", "GLYPH_MINIMIZE"},
          {"ExitBtn1", "GLYPH_EXIT"}, {"BetBtn1", "GLYPH_BET"}, {"AboutLabel1", "GLYPH_ABOUT"}})
        QTest::newRow(name) << QString(name) << QString(strip);
}

void WindowOnDisplayTest::buttonLooksOnHoverAndPress()
{
    QFETCH(QString, name);
    QFETCH(QString, strip);
    const auto* button = form_->findChild<FlatButton*>(name);
    const QRect geometry = button->geometry();
    const QPoint origin = button->GlyphOrigin();
    const int normal = 0, pressed = 2, hot = 4;

    MoveMouseTo({5, 5});
    QTRY_COMPARE(OnScreen(geometry), Expected(strip, normal, geometry, origin));
    MoveMouseTo(form_->mapToGlobal(geometry.center()));
    QTRY_COMPARE(OnScreen(geometry), Expected(strip, hot, geometry, origin));
    Xdotool({"mousedown", "1"});
    QTRY_COMPARE(OnScreen(geometry), Expected(strip, pressed, geometry, origin + QPoint(1, 1)));
    if (const QMenu* menu = button->DropdownMenu()) {
        // Its menu drops down below the button on the press; Escape closes it again.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), form_->mapToGlobal(geometry.bottomLeft() + QPoint(0, 1)));
        Xdotool({"mouseup", "1"});
        Xdotool({"key", "Escape"});
        QTRY_VERIFY(!menu->isVisible());
        MoveMouseTo({5, 5});
        QTRY_COMPARE(OnScreen(geometry), Expected(strip, normal, geometry, origin));
        return;
    }
    // Still held but off the button: no longer pressed; released there, it does nothing.
    MoveMouseTo(form_->mapToGlobal(QPoint(235, 150)));
    QTRY_COMPARE(OnScreen(geometry), Expected(strip, normal, geometry, origin));
    Xdotool({"mouseup", "1"});
    QVERIFY(form_->isVisible());
    QVERIFY(!form_->isMinimized());
}

void WindowOnDisplayTest::dragByTheTitleBar_data()
{
    QTest::addColumn<QPoint>("grip");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    const std::pair<const char*, QPoint> grips[] = {{"bar", {200, 20}}, {"title", {50, 21}}};
    for (const auto& [where, grip] : grips) {
        QTest::addRow("%s, left button", where) << grip << 1 << true;
        QTest::addRow("%s, middle button", where) << grip << 2 << false;
        QTest::addRow("%s, right button", where) << grip << 3 << false;
    }
}

void WindowOnDisplayTest::dragByTheTitleBar()
{
    QFETCH(QPoint, grip);
    QFETCH(int, button);
    QFETCH(bool, moves);
    const QString buttonText = QString::number(button);
    const QPoint start = form_->mapToGlobal(grip);
    MoveMouseTo(start);
    Xdotool({"mousedown", buttonText});
    const QPoint stride(12, 7);
    DragPointer(start, stride);
    Xdotool({"mouseup", buttonText});
    if (moves) {
        QTRY_VERIFY2(MovedWithThePointer(form_->pos() - home_, stride),
                     qPrintable(QString("moved by %1, %2").arg(form_->pos().x() - home_.x())
                                    .arg(form_->pos().y() - home_.y())));
        QCOMPARE(form_->Drag().LastMode(), WindowManagerRuns() ? WindowDrag::Mode::System
                                                               : WindowDrag::Mode::FollowMouse);
    } else {
        QTest::qWait(300);
        QCOMPARE(form_->pos(), home_);
    }
    QVERIFY(form_->isVisible());
}

void WindowOnDisplayTest::ClickOnTheBar()
{
    if (WindowManagerRuns()) {
        // The window manager gives the focus to the window clicked.
        MoveMouseTo(form_->mapToGlobal(QPoint(250, 20)));
        Xdotool({"click", "1"});
    } else {
        // With no window manager nobody moves the focus on a click; the player's stand-in
        // gives it to the window directly.
        Xdotool({"windowfocus", QString::number(form_->winId())});
    }
}

void WindowOnDisplayTest::anotherProgramTakesTheFocus()
{
    QTRY_VERIFY(BarLooksActive());
    other_.start(QNTARO_BARE_WINDOW_PATH, QStringList());
    QVERIFY(other_.waitForStarted());
    // A window manager gives a new window the focus; without one, the stand-in does,
    // after moving it off the game's window.
    if (!WindowManagerRuns())
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Bare window$", "windowmove",
                 "0", "540", "windowfocus"});
    QTRY_VERIFY_WITH_TIMEOUT(BarLooksInactive(), 10000);
    const auto* title = form_->findChild<QLabel*>("TitleLabel1");
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    Screenshot("window-inactive.png");

    ClickOnTheBar();
    QTRY_VERIFY(BarLooksActive());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    other_.kill();
    other_.waitForFinished();
}

void WindowOnDisplayTest::aDoubleClickIsOneClick_data()
{
    QTest::addColumn<DoubleClicked>("target");
    QTest::newRow("deck before the deal") << DoubleClicked::IdleDeck;
    QTest::newRow("deck waiting for the draw") << DoubleClicked::DealtDeck;
    QTest::newRow("dealt card") << DoubleClicked::DealtCard;
    QTest::newRow("double-up pick") << DoubleClicked::DoubleUpPick;
    QTest::newRow("title bar") << DoubleClicked::TitleBar;
}

// Two presses as quick as a player's double click (xdotool's 80 ms apart): the second is a
// double click, which no control of the table takes for another click.
void WindowOnDisplayTest::aDoubleClickIsOneClick()
{
    QFETCH(DoubleClicked, target);
    // With no window manager, the focus stays where a box of the row before left it.
    if (!form_->isActiveWindow())
        ClickOnTheBar();
    QTRY_VERIFY(form_->isActiveWindow());
    BoxAnswerer boxes;
    TableController& table = form_->Controller();
    const GameEngine& game = table.Game();
    table.NewGame();
    const auto* status = form_->findChild<QLabel*>("Label10");
    const QPoint deck(50, 200), thirdCard(200, 90), secondCard(125, 90), bar(200, 20);
    const QStringList doubleClick{"click", "--repeat", "2", "--delay", "80", "1"};
    switch (target) {
    case DoubleClicked::IdleDeck:
        MoveMouseTo(form_->mapToGlobal(deck));
        Xdotool(doubleClick);
        QTRY_VERIFY(game.State().inDraw);
        QTest::qWait(200);
        QVERIFY(game.State().inDraw);
        QCOMPARE(game.State().cash, 99);
        QCOMPARE(status->text(), QString(GameTexts::ClickToChange));
        break;
    case DoubleClicked::DealtDeck:
        table.DealOrDraw();
        MoveMouseTo(form_->mapToGlobal(deck));
        Xdotool(doubleClick);
        QTRY_VERIFY(!game.State().inDraw);
        QTest::qWait(200);
        // Drawn once: no second deal has taken another stake (a win is collected).
        QVERIFY(!game.State().inDraw);
        QVERIFY(game.State().cash == 99 || game.State().cash >= 101);
        break;
    case DoubleClicked::DealtCard:
        table.DealOrDraw();
        MoveMouseTo(form_->mapToGlobal(thirdCard));
        Xdotool(doubleClick);
        QTRY_VERIFY(game.IsFaceDown(3));
        QTest::qWait(200);
        QVERIFY(game.IsFaceDown(3));
        QVERIFY(!game.State().held[3]);
        break;
    case DoubleClicked::DoubleUpPick:
        // A win taken into the double-up; a won pick is offered again, and taken.
        for (int hand = 0; hand < 50 && !game.State().inDouble; ++hand) {
            boxes.answers = {QMessageBox::Yes};
            table.DealOrDraw();
            table.DealOrDraw();
            WaitForTheBoxes(table);
        }
        QVERIFY2(game.State().inDouble, "no hand won in fifty");
        boxes.texts.clear();
        boxes.answers = {QMessageBox::Yes};
        MoveMouseTo(form_->mapToGlobal(secondCard));
        Xdotool(doubleClick);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QTest::qWait(300);
        QCOMPARE(boxes.texts.size(), 1);
        break;
    case DoubleClicked::TitleBar: {
        // The second press of the double click is held and dragged.
        const QPoint start = form_->mapToGlobal(bar);
        MoveMouseTo(start);
        Xdotool({"click", "1", "sleep", "0.08", "mousedown", "1"});
        const QPoint stride(8, 5);
        DragPointer(start, stride);
        Xdotool({"mouseup", "1"});
        QTRY_VERIFY(MovedWithThePointer(form_->pos() - home_, stride));
        break;
    }
    }
    WaitForTheBoxes(table);
    table.NewGame();
    if (!form_->isActiveWindow())
        ClickOnTheBar();
}

void WindowOnDisplayTest::aDealDisablesTheBetButton()
{
    QTRY_VERIFY(form_->isActiveWindow());
    MoveMouseTo(form_->mapToGlobal(QPoint(50, 200)));
    Xdotool({"click", "1"});
    QTRY_COMPARE(ShownCursor(), QString("PCHANGE")); // the deck now draws
    QTRY_VERIFY(form_->Controller().Game().State().inDraw);
    MoveMouseTo(form_->mapToGlobal(QPoint(200, 90)));
    QTRY_COMPARE(ShownCursor(), QString("PHAND"));
    MoveMouseTo({5, 5});
    QTest::qWait(200);
    Screenshot("window-dealt.png");

    // The disabled bet button shows its disabled cell and the window's pointer, hovered
    // or pressed.
    const auto* bet = form_->findChild<FlatButton*>("BetBtn1");
    const QRect geometry = bet->geometry();
    const QImage disabled = Expected("GLYPH_BET", 1, geometry, bet->GlyphOrigin());
    MoveMouseTo(form_->mapToGlobal(geometry.center()));
    QTRY_COMPARE(ShownCursor(), QString("PNORMAL"));
    QCOMPARE(OnScreen(geometry), disabled);
    Xdotool({"mousedown", "1"});
    QTest::qWait(100);
    QCOMPARE(OnScreen(geometry), disabled);
    Xdotool({"mouseup", "1"});
    QVERIFY(form_->Controller().Game().State().inDraw);
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    WindowOnDisplayTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_WindowOnDisplay.moc"
