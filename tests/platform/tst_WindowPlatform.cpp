// The flat picture button's looks and drop-down menu; the cursor table.
#include "platform/CursorTable.h"
#include "platform/FlatButton.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest>

namespace {

// Five 16 x 16 cells, each of its own colour, with a see-through column at the left.
std::array<QImage, FlatButton::LookCount> ColouredCells()
{
    // Value-initialised images are null, so each slot stays without a picture until the loop below
    // has filled it.
    std::array<QImage, FlatButton::LookCount> cells;
    // Steps of 60 degrees of hue keep the looks apart: look 0 is red, look 1 yellow, look 2 green.
    // Six hues fit this way; a seventh look would land on 360, which is red again, and
    // buttonLooks() could then no longer tell it from the first.
    for (int look = 0; look < FlatButton::LookCount; ++look) {
        // The format needs an alpha channel, or the clear column set below would come out solid.
        QImage cell(16, 16, QImage::Format_ARGB32);
        cell.fill(QColor::fromHsv(look * 60, 255, 255));
        for (int y = 0; y < 16; ++y)
            cell.setPixel(0, y, qRgba(0, 0, 0, 0));
        cells[static_cast<std::size_t>(look)] = cell;
    }
    return cells;
}

CursorTable::Picture CursorPicture(QPoint hotspot)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return {image, hotspot};
}

} // namespace

class WindowPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void buttonLooks_data();
    void buttonLooks();
    void theDropdownMenuOpensBelowOnALeftPress_data();
    void theDropdownMenuOpensBelowOnALeftPress();
    void cursorTableLoadsInOrderAndLeavesGapsEmpty();
};

// Each row gives the button's state and the look and glyph position expected from it. The button
// is 18 pixels wide and high and a cell 16, so a centred cell starts at (18 - 16) / 2 = 1. Pressed
// adds one pixel each way, and 2 + 16 = 18 still just fits.
void WindowPlatformTest::buttonLooks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("latched");
    QTest::addColumn<int>("look");
    QTest::addColumn<QPoint>("origin");
    using L = FlatButton::Look;
    QTest::newRow("at rest") << true << false << false << int(L::Normal) << QPoint(1, 1);
    QTest::newRow("disabled") << false << false << false << int(L::Disabled) << QPoint(1, 1);
    QTest::newRow("pressed: one pixel right and down")
        << true << true << false << int(L::Pressed) << QPoint(2, 2);
    QTest::newRow("latched down") << true << false << true << int(L::Latched) << QPoint(1, 1);
    QTest::newRow("disabled wins over latched")
        << false << false << true << int(L::Disabled) << QPoint(1, 1);
}

void WindowPlatformTest::buttonLooks()
{
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(bool, latched);
    QFETCH(int, look);
    QFETCH(QPoint, origin);
    QWidget table;
    table.resize(40, 40);
    table.setAutoFillBackground(true);
    QPalette palette = table.palette();
    palette.setColor(QPalette::Window, Qt::black);
    table.setPalette(palette);
    auto* button = new FlatButton(&table);
    button->setGeometry(10, 10, 18, 18);
    const auto cells = ColouredCells();
    button->SetGlyphCells(cells);
    button->setEnabled(enabled);
    // A button that is not checkable ignores setChecked(), so this must come first.
    button->setCheckable(latched);
    button->setChecked(latched);
    button->setDown(down);
    QCOMPARE(int(button->CurrentLook()), look);
    QCOMPARE(button->GlyphOrigin(), origin);

    // No border and no background: only the cell, with the table where it is see-through.
    const QImage shown = button->grab().toImage();
    // Pixel (5, 5) lies clear of the see-through column, so it holds the cell's own colour.
    const QColor cellColour = cells[static_cast<std::size_t>(look)].pixelColor(5, 5);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const QPoint inCell = QPoint(x, y) - origin;
            // Columns 1 to 15 of the cell are solid. With the origin at (1, 1), button column 1 is
            // cell column 0 and shows the table, columns 2 to 16 show the cell, and column 17 lies
            // outside it and shows the table again.
            const bool opaque = QRect(1, 0, 15, 16).contains(inCell);
            QCOMPARE(shown.pixelColor(x, y).rgb(), opaque ? cellColour.rgb() : QColor(Qt::black).rgb());
        }
}

void WindowPlatformTest::theDropdownMenuOpensBelowOnALeftPress_data()
{
    QTest::addColumn<bool>("fromSource");
    QTest::newRow("menu given") << false;
    QTest::newRow("menu asked for when wanted") << true;
}

void WindowPlatformTest::theDropdownMenuOpensBelowOnALeftPress()
{
    QFETCH(bool, fromSource);
    QWidget window;
    window.resize(200, 200);
    auto* button = new FlatButton(&window);
    // Width and height differ, so a menu placed by the wrong one of the two would miss the
    // expected point, 20 pixels below the button's top left corner.
    button->setGeometry(10, 11, 21, 20);
    button->SetGlyphCells(ColouredCells());
    QMenu menu;
    menu.addAction("One");
    int asked = 0;
    if (fromSource)
        button->SetDropdownSource([&] {
            ++asked;
            return &menu;
        });
    else
        button->SetDropdownMenu(&menu);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Right and middle presses open nothing, nor ask for the menu.
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(button, other);
        QVERIFY(!menu.isVisible());
    }
    QCOMPARE(asked, 0);

    bool opened = false;
    QPoint menuAt;
    FlatButton::Look lookWhileOpen = FlatButton::Look::Normal;
    // Queued before the press, because an open menu may run its own event loop inside the press
    // and hold up the lines after it. If the menu never shows, QTRY_VERIFY leaves only this
    // lambda; opened then stays false and the wait after the press fails the test.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(menu.isVisible());
        opened = true;
        menuAt = menu.pos();
        lookWhileOpen = button->CurrentLook();
        menu.close();
    });
    QTest::mousePress(button, Qt::LeftButton);
    QTRY_VERIFY(opened);
    QCOMPARE(menuAt, button->mapToGlobal(QPoint(0, button->height())));
    QCOMPARE(lookWhileOpen, FlatButton::Look::Pressed);
    // No release is ever sent, so closing the menu alone has to bring the button back up.
    QTRY_COMPARE(button->CurrentLook(), FlatButton::Look::Normal);
    // The source is asked once, and its menu kept.
    QCOMPARE(button->DropdownMenu(), &menu);
    // Counted after DropdownMenu() too, so the press and that call together may ask only once.
    QCOMPARE(asked, fromSource ? 1 : 0);
}

void WindowPlatformTest::cursorTableLoadsInOrderAndLeavesGapsEmpty()
{
    QStringList asked;
    // The one that does not load is named once.
    QTest::ignoreMessage(QtWarningMsg,
                         "The cursor PBET could not be loaded; the arrow shows instead.");
    // Index 14 stands before 12, so the order of the asked names shows that the list's own order
    // counts, not the index. PDEAL comes after PBET to show that one failed load does not stop the
    // rest.
    const CursorTable table({{1, "PNORMAL"}, {2, "PHAND"}, {14, "PBET"}, {12, "PDEAL"}},
                            [&](const QString& name) -> std::optional<CursorTable::Picture> {
                                asked << name;
                                if (name == "PBET")
                                    return std::nullopt;
                                return CursorPicture(name == "PHAND" ? QPoint(4, 1) : QPoint());
                            });
    QCOMPARE(asked, QStringList({"PNORMAL", "PHAND", "PBET", "PDEAL"}));
    QVERIFY(table.Contains(1) && table.Contains(2) && table.Contains(12));
    QCOMPARE(table.Cursor(2).hotSpot(), QPoint(4, 1));
    QCOMPARE(table.Cursor(2).pixmap().size(), QSize(32, 32));
    // A cursor that could not be loaded, and an index never used, give the standard arrow.
    for (const int empty : {14, 7}) {
        QVERIFY(!table.Contains(empty));
        QCOMPARE(table.Cursor(empty).shape(), Qt::ArrowCursor);
    }
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    WindowPlatformTest test;
    // qExec() returns the number of failed tests, so the process ends with 0 only when all pass.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_WindowPlatform.moc"
