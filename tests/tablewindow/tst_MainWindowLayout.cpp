// The main window's layout: every control in its place with its texts, colours, hints and
// cursors; the font; the title bar's two looks.
#include "cardview/CardView.h"
#include "game/CursorIndex.h"
#include "pictures/PictureSet.h"
#include "platform/CursorTable.h"
#include "platform/FlatButton.h"
#include "platform/MessageDialogs.h"
#include "tablewindow/ControlCursors.h"
#include "tablewindow/TableLabel.h"
#include "tablewindow/TableWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

// Reads the colour from the palette, not from pixels, so font smoothing cannot blur the
// comparison. WindowText is the role a QLabel takes its text colour from.
QColor TextColour(const QWidget* label) { return label->palette().color(QPalette::WindowText); }

// The bar's current picture, ready to compare with WindowPictureRgb(). Both sides are brought to
// RGB32 because two QImages of different pixel formats compare as unequal even when they look the
// same.
QImage BarPicture(const TableWindow& form)
{
    return form.findChild<QLabel*>("BarImage1")->pixmap().toImage().convertToFormat(
        QImage::Format_RGB32);
}

QImage WindowPictureRgb(const char* name)
{
    return PictureSet::WindowPicture(name).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test builds its own TableWindow, so nothing one test does to a cursor or the title bar
// reaches the next. Qt Test finds the tests through these private slots: a slot named with _data
// fills the table for its namesake, which then runs once per row. A new test must be declared here
// to run at all.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsFramelessFixedAndCentred();
    void controlsAreStackedInTheLayoutsOrder();
    void labels_data();
    void labels();
    void payTableRowsFitTheirWidth();
    void pictureButtons_data();
    void pictureButtons();
    void cardViews_data();
    void cardViews();
    void cursorIndexes_data();
    void cursorIndexes();
    void theEngineSetsCursorsThroughTheTable();
    void cursorsComeAfterTheFirstFrame();
    void theTitleBarFollowsActivation();
};

void MainWindowLayoutTest::theWindowIsFramelessFixedAndCentred()
{
    TableWindow form;
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    // Equal minimum and maximum sizes are what make the window fixed; the next check is the other
    // half of this one.
    QCOMPARE(form.minimumSize(), QSize(402, 302));
    QCOMPARE(form.maximumSize(), QSize(402, 302));
    QVERIFY(!form.windowIcon().isNull());
    // The window is not shown here, so the constructor has to place it. On a screen 1920 wide the
    // centre is x = 959, which puts the left edge of the 402 wide window at 759.
    QCOMPARE(form.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    // pixelSize() is -1 for a font set in points, so this also proves the font was set in pixels
    // and does not grow with the screen's resolution.
    QCOMPARE(form.font().pixelSize(), 11);
    // QFontInfo names the font really in use, while QFont would only repeat the name asked for.
    // The check fails where that font cannot be found and another takes its place.
    QCOMPARE(QFontInfo(form.font()).family(), QString("Liberation Sans"));
    // Image1 covers the window with the table picture.
    auto* background = form.findChild<QLabel*>("Image1");
    QCOMPARE(background->geometry(), QRect(0, 0, 402, 302));
    // grab() paints the label into a picture without the window having to be on screen.
    QCOMPARE(background->grab().toImage().convertToFormat(QImage::Format_RGB32),
             WindowPictureRgb("BACKGROUND"));
}

void MainWindowLayoutTest::controlsAreStackedInTheLayoutsOrder()
{
    // Bottom to top: Qt keeps child widgets in their stacking order, so a later name lies over an
    // earlier one wherever the two overlap. Moving a control's creation, or calling raise() or
    // lower() on it, changes this list.
    const QStringList order{
        "Image1",  "BarImage1", "BetBtn1", "MinimizeBtn1", "ExitBtn1", "MenuBtn1",
        "PayoutLabel1", "CashLabel1", "Label9", "Label8", "Label7", "Label6", "Label5",
        "Label4", "Label3", "Label2", "Label1", "BetLabel1", "Label10", "InactiveImage1",
        "ActiveImage1", "Label11", "Label12", "TitleLabel1", "Cardz1", "Cardz2", "Cardz3",
        "Cardz4", "Cardz5", "Cardz6", "AboutLabel1"};
    TableWindow form;
    QStringList stacked;
    // children() also returns objects that are no widgets, so the type is tested before the cast.
    for (const QObject* child : form.children())
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow()) // not the menus
            stacked << child->objectName();
    QCOMPARE(stacked, order);
    // childAt() finds visible children only, and the children become visible with the window.
    form.show();
    // A press goes to the topmost control: the menu button over the bar, the logo over the table.
    QCOMPARE(form.childAt(15, 15)->objectName(), QString("MenuBtn1"));
    // InactiveImage1, ActiveImage1 and TitleLabel1 come later in the order than the bar, so this
    // point finds the bar only while none of them is visible there.
    QCOMPARE(form.childAt(200, 20)->objectName(), QString("BarImage1"));
    QCOMPARE(form.childAt(180, 230)->objectName(), QString("AboutLabel1"));
}

void MainWindowLayoutTest::labels_data()
{
    // The rows below must stream their values in the order of these columns and with the same
    // types.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: the label sizes itself to its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("hint");
    const QColor yellow(255, 255, 0), lime(0, 255, 0), silver(192, 192, 192), white(Qt::white);
    const int centre = Qt::AlignCenter, rightTop = Qt::AlignRight | Qt::AlignTop,
              leftCentre = Qt::AlignLeft | Qt::AlignVCenter;
    // The captions the engine's new game writes: cash and payout without "$".
    QTest::newRow("PayoutLabel1") << "PayoutLabel1" << QRect(149, 147, 48, 22) << "0" << yellow
                                  << true << centre << "";
    QTest::newRow("CashLabel1") << "CashLabel1" << QRect(147, 175, 83, 21) << "100" << lime
                                << true << centre << "Your cash";
    // Listed from Label1 up, which is the bottom row on screen: the player reads the table from
    // Label9, "Jacks or better" at y = 144, down to Label1, "Royal flush" at y = 248.
    const char* rows[] = {"Royal flush - 500 : 1",    "Straight flush - 200 : 1",
                          "Four of a kind - 100 : 1", "Full house - 50 : 1",
                          "Flush - 20 : 1",           "Straight - 10 : 1",
                          "Three of a kind - 5 : 1",  "Two pair - 3 : 1",
                          "Jacks or better - 2 : 1"};
    // The steps are not all 13 pixels: Label4 to Label5 is 12 (209 to 197) and Label5 to Label6 is
    // 14 (197 to 183), so the tops are listed instead of computed.
    const int tops[] = {248, 235, 222, 209, 197, 183, 170, 157, 144};
    for (int row = 1; row <= 9; ++row)
        QTest::addRow("Label%d", row) << QString("Label%1").arg(row)
                                      << QRect(245, tops[row - 1], 140, 13) << rows[row - 1]
                                      << silver << true << rightTop << "";
    QTest::newRow("BetLabel1") << "BetLabel1" << QRect(329, 271, 60, 22) << "Bet: $1" << yellow
                               << true << centre << "";
    QTest::newRow("Label10") << "Label10" << QRect(16, 272, 286, 22)
                             << "Click on the deck to deal." << white << true << leftCentre << "";
    QTest::newRow("Label11") << "Label11" << QRect(106, 151, 0, 0) << "Payout:" << white << false
                             << leftCentre << "";
    QTest::newRow("Label12") << "Label12" << QRect(114, 179, 0, 0) << "Cash:" << white << false
                             << leftCentre << "";
    QTest::newRow("TitleLabel1") << "TitleLabel1" << QRect(34, 15, 0, 0) << "Quintaro 2.02b"
                                 << yellow << true << leftCentre << "Move";
}

void MainWindowLayoutTest::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QString, hint);
    TableWindow form;
    const auto* label = form.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), geometry.topLeft());
    // A QRect of size 0 by 0 counts as empty, as in the rows of Label11, Label12 and TitleLabel1.
    // Their width depends on the font, so they are held to their own size hint, not to fixed
    // numbers.
    if (geometry.isEmpty())
        QCOMPARE(label->size(), label->sizeHint());
    else
        QCOMPARE(label->size(), geometry.size());
    QCOMPARE(TextColour(label), colour);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().pixelSize(), 11);
    QCOMPARE(int(label->alignment()), alignment);
    QCOMPARE(label->toolTip(), hint);
    // With no background fill of its own, the label lets the table picture show through around the
    // text.
    QVERIFY(!label->autoFillBackground());
    // The first frame's text needs no font engine.
    QVERIFY(qobject_cast<const TableLabel*>(label)->DrawsBakedText());
}

// The rows have a fixed width of 140, so a longer text would not widen its label but be cut off.
// The measure is taken with each label's own bold font.
void MainWindowLayoutTest::payTableRowsFitTheirWidth()
{
    TableWindow form;
    for (int row = 1; row <= 9; ++row) {
        const auto* label = form.findChild<QLabel*>(QString("Label%1").arg(row));
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= 140,
                 qPrintable(label->text()));
    }
}

void MainWindowLayoutTest::pictureButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QString>("hint");
    // Where the picture starts inside the button. MenuBtn1 stands at (11, 11) with its glyph at
    // (3, 2), so the picture starts at (14, 13) in the window.
    QTest::addColumn<QPoint>("glyphAt");
    QTest::newRow("MenuBtn1") << "MenuBtn1" << QRect(11, 11, 21, 20) << "GLYPH_MENU"
                              << "Option menu" << QPoint(3, 2);
    QTest::newRow("MinimizeBtn1") << "MinimizeBtn1" << QRect(351, 12, 18, 18)
                                  << "GLYPH_MINIMIZE" << "Minimize" << QPoint(1, 1);
    QTest::newRow("ExitBtn1") << "ExitBtn1" << QRect(371, 12, 18, 18) << "GLYPH_EXIT" << "Close"
                              << QPoint(1, 1);
    QTest::newRow("BetBtn1") << "BetBtn1" << QRect(310, 273, 18, 18) << "GLYPH_BET"
                             << "Change bet amount" << QPoint(1, 1);
    QTest::newRow("AboutLabel1") << "AboutLabel1" << QRect(155, 203, 67, 64) << "GLYPH_ABOUT"
                                 << "About Quintaro 2.0" << QPoint(6, 4);
}

void MainWindowLayoutTest::pictureButtons()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, strip);
    QFETCH(QString, hint);
    QFETCH(QPoint, glyphAt);
    TableWindow form;
    // The lookup asks for the type as well as the name, so a control of another class under this
    // name gives null and fails the next check.
    const auto* button = form.findChild<FlatButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(button->text(), QString());
    QCOMPARE(button->GlyphOrigin(), glyphAt);
    // The normal cell on the table: where the cell is see-through, the background shows.
    const QImage cell = PictureSet::GlyphCell(strip, 0);
    // Grabbed from the form, not from the button, so that the table behind the button is in the
    // picture too.
    const QImage shown = form.grab(QRect(geometry.topLeft() + glyphAt, cell.size())).toImage();
    // The background picture starts at the window's corner, so window coordinates serve as picture
    // coordinates without a shift.
    const QImage table = PictureSet::WindowPicture("BACKGROUND")
                             .copy(QRect(geometry.topLeft() + glyphAt, cell.size()));
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            // No blending is worked out here, so the test expects cell pixels to be either fully
            // see-through or fully opaque.
            const QColor expected = qAlpha(cell.pixel(x, y)) == 0 ? table.pixelColor(x, y)
                                                                   : cell.pixelColor(x, y);
            QCOMPARE(shown.pixelColor(x, y).rgb(), expected.rgb());
        }
}

void MainWindowLayoutTest::cardViews_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("deck");
    QTest::addColumn<QString>("hint");
    const char* hints[] = {"First Card", "Second Card", "Third Card", "Fourth Card",
                           "Fifth Card"};
    // The views stand 75 apart, which gives x = 15, 90, 165, 240 and 315; at a width of 71 that
    // leaves a gap of 4 pixels between cards.
    for (int slot = 1; slot <= 5; ++slot)
        QTest::addRow("Cardz%d", slot) << QString("Cardz%1").arg(slot)
                                       << QPoint(15 + 75 * (slot - 1), 40)
                                       << static_cast<int>(CardBack::Empty) << hints[slot - 1];
    QTest::newRow("Cardz6") << "Cardz6" << QPoint(15, 155) << static_cast<int>(CardBack::Default)
                            << "Deck";
}

void MainWindowLayoutTest::cardViews()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(int, deck);
    QFETCH(QString, hint);
    TableWindow form;
    const auto* card = form.findChild<CardView*>(name);
    QVERIFY(card);
    QCOMPARE(card->geometry(), QRect(position, QSize(71, 96)));
    // No view shows a card's face before the first deal: the five hand slots have the empty back
    // and Cardz6 the deck's.
    QVERIFY(card->ShowsBack());
    QCOMPARE(int(card->Back()), deck);
    QCOMPARE(card->toolTip(), hint);
}

void MainWindowLayoutTest::cursorIndexes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("Form1") << "Form1" << CursorIndex::Normal;
    QTest::newRow("MenuBtn1") << "MenuBtn1" << CursorIndex::Options;
    QTest::newRow("BetBtn1") << "BetBtn1" << CursorIndex::Bet;
    QTest::newRow("TitleLabel1") << "TitleLabel1" << CursorIndex::Move;
    QTest::newRow("AboutLabel1") << "AboutLabel1" << CursorIndex::Info;
    QTest::newRow("BarImage1") << "BarImage1" << CursorIndex::Move;
    QTest::newRow("MinimizeBtn1") << "MinimizeBtn1" << CursorIndex::Minimize;
    QTest::newRow("ExitBtn1") << "ExitBtn1" << CursorIndex::Exit;
    for (int slot = 1; slot <= 5; ++slot)
        QTest::addRow("Cardz%d", slot) << QString("Cardz%1").arg(slot) << CursorIndex::Nop;
    QTest::newRow("Cardz6") << "Cardz6" << CursorIndex::Deal;
}

void MainWindowLayoutTest::cursorIndexes()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    TableWindow form;
    // findChild() searches below the form and never returns the form itself, so the window's own
    // row is handled apart.
    const QWidget* control = name == "Form1" ? &form : form.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->property(ControlCursors::IndexProperty).toInt(), index);
    // The form is never shown in this test, so asking for Cursors() is what gets the cursors made.
    // The comparisons after it depend on this call; the index property above is there without it.
    QVERIFY(form.Cursors().Contains(index));
    QCOMPARE(control->cursor().pixmap().toImage(),
             form.Cursors().Cursor(index).pixmap().toImage());
    // Two cursors can share a picture and still point with a different pixel, so the hot spot is
    // compared as well.
    QCOMPARE(control->cursor().hotSpot(), form.Cursors().Cursor(index).hotSpot());
    // The labels and pictures without a cursor of their own show the window's.
    if (name == "Form1")
        for (const char* plain : {"Image1", "Label5", "CashLabel1", "Label10"})
            QVERIFY(!form.findChild<QWidget*>(plain)->testAttribute(Qt::WA_SetCursor));
}

void MainWindowLayoutTest::theEngineSetsCursorsThroughTheTable()
{
    TableWindow form;
    // Called for its effect alone: with the cursors already made, the SetCardCursor() calls below
    // show at once. The opposite order is tested in cursorsComeAfterTheFirstFrame().
    form.Cursors();
    const auto* deck = form.findChild<CardView*>("Cardz6");
    form.SetCardCursor(6, CursorIndex::Change);
    QCOMPARE(deck->property(ControlCursors::IndexProperty).toInt(), CursorIndex::Change);
    QCOMPARE(deck->cursor().pixmap().toImage(),
             form.Cursors().Cursor(CursorIndex::Change).pixmap().toImage());
    // An index with no cursor behind it shows the standard arrow.
    form.SetCardCursor(6, 7);
    // A cursor made from a picture reports Qt::BitmapCursor, so this also proves that the Change
    // cursor set before is gone.
    QCOMPARE(deck->cursor().shape(), Qt::ArrowCursor);
}

// The cursors are made once the window has painted its first frame; a cursor the engine set
// before then is the one shown.
void MainWindowLayoutTest::cursorsComeAfterTheFirstFrame()
{
    TableWindow form;
    const auto* deck = form.findChild<CardView*>("Cardz6");
    form.SetCardCursor(6, CursorIndex::Change);
    // Qt sets this attribute when a widget is given a cursor of its own. Do not call
    // form.Cursors() before these checks, as that would make the cursors early.
    QVERIFY(!form.testAttribute(Qt::WA_SetCursor));
    QVERIFY(!deck->testAttribute(Qt::WA_SetCursor));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Being exposed does not yet mean the cursors are made, so this keeps handling events until
    // the deck has one. The form's check after it does not wait: by then the window must have its
    // cursor too.
    QTRY_VERIFY(deck->testAttribute(Qt::WA_SetCursor));
    QVERIFY(form.testAttribute(Qt::WA_SetCursor));
    const QCursor change = form.Cursors().Cursor(CursorIndex::Change);
    QCOMPARE(deck->cursor().pixmap().toImage(), change.pixmap().toImage());
    QCOMPARE(deck->cursor().hotSpot(), change.hotSpot());
}

void MainWindowLayoutTest::theTitleBarFollowsActivation()
{
    TableWindow form;
    // Before the first activation the bar has no picture of its own.
    QVERIFY(form.findChild<QLabel*>("BarImage1")->pixmap().isNull());
    const auto* title = form.findChild<QLabel*>("TitleLabel1");
    form.show();
    form.activateWindow();
    // Activation is granted by the window system and arrives as an event, so the bar's look can be
    // read only after this wait.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(BarPicture(form), WindowPictureRgb("BAR_ACTIVE"));
    QCOMPARE(TextColour(title), QColor(255, 255, 0));

    // One of the program's own boxes takes the focus: the inactive look while it is open.
    QImage whileBoxOpen;
    QColor titleWhileBoxOpen;
    // ShowMessage() does not return until its box is closed, so the checks are queued first and
    // run from the box's own event loop. Capturing by reference is sound because these locals
    // outlive that loop.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QTRY_VERIFY(!form.isActiveWindow());
        // Only copies are taken while the box is open; they are compared after it has closed.
        whileBoxOpen = BarPicture(form);
        titleWhileBoxOpen = TextColour(title);
        // Closing the box ends its event loop and lets ShowMessage() below return.
        QApplication::activeModalWidget()->close();
    });
    MessageDialogs::ShowMessage(&form, "A box");
    QCOMPARE(whileBoxOpen, WindowPictureRgb("BAR_INACTIVE"));
    QCOMPARE(titleWhileBoxOpen, QColor(192, 192, 192));
}

// Written out instead of QTEST_MAIN so that the display name is set before the first window is
// built. The result of qExec() becomes the exit code, which is not zero when a test fails.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Quintaro 2.02a");
    MainWindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_MainWindowLayout.moc"
