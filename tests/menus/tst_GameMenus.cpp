// The two menus as the player finds them, and the two-column deck picture submenu at work.
#include "ColumnMenuAction.h"
#include "GameMenus.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {
// "name:caption" for every entry of a menu, separators as "name:-".
QStringList Entries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->objectName() + ":" + (action->isSeparator() ? "-" : action->text());
    return entries;
}

QWidget* ColumnsOf(GameMenus& menus)
{
    menus.OptMenu1->popup(QPoint(10, 10));
    menus.DeckPictureMenu->popup(QPoint(200, 10));
    QWidget* columns = menus.DeckPictureMenu->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : menus.DeckPictureMenu->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() == Qt::StrongFocus)
            columns = child;
    return columns;
}
} // namespace

class GameMenusTest : public QObject {
    Q_OBJECT

private slots:
    void optionMenuItemByItem();
    void deckPictureItemsInTwoColumnsOfEight();
    void betMenuItemByItem();
    void accessKeyChoosesABackAndClosesTheMenus_data();
    void accessKeyChoosesABackAndClosesTheMenus();
    void arrowsMoveAcrossTheColumns();
};

void GameMenusTest::optionMenuItemByItem()
{
    QWidget owner;
    GameMenus menus(&owner);
    QCOMPARE(Entries(menus.OptMenu1),
             (QStringList{"New1:&New", "Separatore3:-", "Open1:&Restore Game... ",
                          "SaveGame1:&Backup Game", "Separatore2:-", "DeckPicture1:&Deck Picture",
                          "Bet2:&Help", "Trainer1:&Trainer", "Statistics1:&Statistics...", "Separatore1:-", "Exit1:E&xit"}));
    QVERIFY(menus.Trainer1->isCheckable());
    QVERIFY(!menus.Trainer1->isChecked()); // off at first
    QCOMPARE(Entries(menus.HelpMenu),
             (QStringList{"Rules1:&Contents", "None1:-", "About1:&About..."}));
    QCOMPARE(menus.New1->statusTip(), QString("New Game"));
    QCOMPARE(menus.Exit1->statusTip(), QString("Exit Quintaro 2.0"));
    for (const QAction* action : menus.OptMenu1->actions())
        QVERIFY(action->shortcut().isEmpty());
}

void GameMenusTest::deckPictureItemsInTwoColumnsOfEight()
{
    QWidget owner;
    GameMenus menus(&owner);
    QCOMPARE(menus.DeckPictureMenu->actions(), QList<QAction*>{menus.DeckColumns});
    QCOMPARE(menus.DeckColumns->RowsPerColumn(), 8);
    QCOMPARE(menus.DeckColumns->Items().size(), 16);
    QCOMPARE(menus.DeckItems[0]->text(), QString("&1 - Beach"));
    QCOMPARE(menus.DeckItems[8]->text(), QString("&9 - Rhombus"));     // heads column two
    QCOMPARE(menus.DeckItems[15]->text(), QString("&F - Standard3"));
    QCOMPARE(menus.DeckItem(TDecks::dkRhombus)->objectName(), QString("MnuRhombus1"));
    QCOMPARE(menus.DeckItem(TDecks::dk_NIL), nullptr);
    int checked = 0;
    for (const QAction* item : menus.DeckItems)
        checked += item->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(menus.DeckItem(TDecks::dkDefault)->isChecked());
    menus.DeckItem(TDecks::dkCastle)->setChecked(true); // a radio group
    QVERIFY(!menus.DeckItem(TDecks::dkDefault)->isChecked());
}

void GameMenusTest::betMenuItemByItem()
{
    QWidget owner;
    GameMenus menus(&owner);
    QCOMPARE(Entries(menus.BetMenu1),
             (QStringList{"BetMnu1:$&1", "BetMnu2:$&2", "BetMnu3:$&5", "BetMnu4:$1&0"}));
    QVERIFY(menus.BetItems[0]->isChecked());
    menus.BetItems[3]->setChecked(true);
    QVERIFY(!menus.BetItems[0]->isChecked());
}

void GameMenusTest::accessKeyChoosesABackAndClosesTheMenus_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("item");
    QTest::newRow("first column") << "3" << "MnuFishes1";
    QTest::newRow("second column") << "b" << "MnuRoses1";
    QTest::newRow("zero") << "0" << "MnuDefault1";
}

void GameMenusTest::accessKeyChoosesABackAndClosesTheMenus()
{
    QFETCH(QString, key);
    QFETCH(QString, item);
    QWidget owner;
    GameMenus menus(&owner);
    QWidget* columns = ColumnsOf(menus);
    QVERIFY(columns);
    QAction* expected = menus.findChild<QAction*>(item);
    QSignalSpy chosen(expected, &QAction::triggered);
    QTest::keyClicks(columns, key);
    QCOMPARE(chosen.count(), 1);
    QVERIFY(!menus.OptMenu1->isVisible() && !menus.DeckPictureMenu->isVisible());
}

void GameMenusTest::arrowsMoveAcrossTheColumns()
{
    QWidget owner;
    GameMenus menus(&owner);
    QWidget* columns = ColumnsOf(menus);
    columns->setFocus();
    QSignalSpy chosen(menus.DeckItem(TDecks::dkRobot), &QAction::triggered);
    // From "&1 - Beach": two down, one right ("&A - Robot" sits beside "&3 - Fishes1").
    QTest::keyClick(columns, Qt::Key_Down);
    QTest::keyClick(columns, Qt::Key_Down);
    QTest::keyClick(columns, Qt::Key_Right);
    QTest::keyClick(columns, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
}

QTEST_MAIN(GameMenusTest)
#include "tst_GameMenus.moc"
