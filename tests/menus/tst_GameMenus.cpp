// The two menus as the player finds them, and the two-column deck picture submenu at work.
#include "game/GameVariant.h"
#include "platform/ColumnMenuAction.h"
#include "tablewindow/GameMenus.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {
// "name:caption" for every entry a menu shows, separators as "name:-".
QStringList Entries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            entries << action->objectName() + ":" + (action->isSeparator() ? "-" : action->text());
    return entries;
}

QWidget* ColumnsOf(GameMenus& menus)
{
    menus.optionMenu->popup(QPoint(10, 10));
    menus.deckPictureMenu->popup(QPoint(200, 10));
    QWidget* columns = menus.deckPictureMenu->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : menus.deckPictureMenu->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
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
    void gameMenuItemByItem();
    void eachGameShowsItsOwnStakes_data();
    void eachGameShowsItsOwnStakes();
    void accessKeyChoosesABackAndClosesTheMenus_data();
    void accessKeyChoosesABackAndClosesTheMenus();
    void arrowsMoveAcrossTheColumns();
};

void GameMenusTest::optionMenuItemByItem()
{
    QWidget owner;
    GameMenus menus(&owner);
    QCOMPARE(Entries(menus.optionMenu),
             (QStringList{"New1:&New", "Separatore3:-", "Open1:&Restore Game... ",
                          "SaveGame1:&Backup Game", "Separatore2:-", "DeckPicture1:&Deck Picture",
                          "Game1:&Game", "Bet2:&Help", "Trainer1:&Trainer", "Sound1:S&ound", "Statistics1:&Statistics...", "Strategy1:Str&ategy...", "Separatore1:-", "Exit1:E&xit"}));
    QVERIFY(menus.trainer->isCheckable());
    QVERIFY(!menus.trainer->isChecked()); // off at first
    QVERIFY(menus.sound->isCheckable());
    QVERIFY(!menus.sound->isChecked());
    QCOMPARE(Entries(menus.helpMenu),
             (QStringList{"Rules1:&Contents", "None1:-", "About1:&About..."}));
    QCOMPARE(menus.newGame->statusTip(), QString("New Game"));
    QCOMPARE(menus.exitGame->statusTip(), QString("Exit Quintaro 2.0"));
    for (const QAction* action : menus.optionMenu->actions())
        QVERIFY(action->shortcut().isEmpty());
}

void GameMenusTest::deckPictureItemsInTwoColumnsOfEight()
{
    QWidget owner;
    GameMenus menus(&owner);
    QCOMPARE(menus.deckPictureMenu->actions(), QList<QAction*>{menus.deckColumns});
    QCOMPARE(menus.deckColumns->RowsPerColumn(), 8);
    QCOMPARE(menus.deckColumns->Items().size(), 16);
    QCOMPARE(menus.deckItems[0]->text(), QString("&1 - Beach"));
    QCOMPARE(menus.deckItems[8]->text(), QString("&9 - Rhombus"));     // heads column two
    QCOMPARE(menus.deckItems[15]->text(), QString("&F - Standard3"));
    QCOMPARE(menus.DeckItem(CardBack::Rhombus)->objectName(), QString("MnuRhombus1"));
    QCOMPARE(menus.DeckItem(CardBack::Empty), nullptr);
    int checked = 0;
    for (const QAction* item : menus.deckItems)
        checked += item->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(menus.DeckItem(CardBack::Default)->isChecked());
    menus.DeckItem(CardBack::Castle)->setChecked(true); // a radio group
    QVERIFY(!menus.DeckItem(CardBack::Default)->isChecked());
}

void GameMenusTest::betMenuItemByItem()
{
    QWidget owner;
    GameMenus menus(&owner);
    QCOMPARE(Entries(menus.stakeMenu),
             (QStringList{"BetMnu1:$&1", "BetMnu2:$&2", "BetMnu3:$&5", "BetMnu4:$1&0"}));
    QVERIFY(menus.stakeItems[0]->isChecked());
    menus.stakeItems[3]->setChecked(true);
    QVERIFY(!menus.stakeItems[0]->isChecked());
}

void GameMenusTest::gameMenuItemByItem()
{
    QWidget owner;
    GameMenus menus(&owner);
    QCOMPARE(Entries(menus.gameMenu),
             (QStringList{"GameMnu_quintaro:Quintaro", "GameMnu_jacks-9-6:Jacks or Better 9/6",
                          "GameMnu_jacks-8-5:Jacks or Better 8/5",
                          "GameMnu_bonus-8-5:Bonus Poker 8/5",
                          "GameMnu_double-bonus-10-7:Double Bonus 10/7",
                          "GameMnu_double-double-bonus-9-6:Double Double Bonus 9/6",
                          "GameMnu_deuces-wild:Deuces Wild", "GameMnu_joker-poker:Joker Poker"}));
    QVERIFY(menus.gameItems.front()->isChecked()); // the classic game at first
    const GameVariant& deuces = *FindGameVariant("deuces-wild");
    QCOMPARE(&GameMenus::GameOf(menus.GameItem(deuces)), &deuces);
    menus.ShowGame(deuces);
    QVERIFY(menus.GameItem(deuces)->isChecked());
    QVERIFY(!menus.gameItems.front()->isChecked()); // a radio group

    // Between hands only: the submenu and its items, which the desktop tray's menu shares,
    // and the stakes; while a box waits, the saved game and New too.
    const QList<QAction*> session{menus.newGame, menus.restoreGame, menus.backupGame};
    for (const bool boxOpen : {false, true}) {
        menus.EnableCommands(!boxOpen, false);
        QVERIFY(!menus.gameMenuItem->isEnabled());
        for (const QAction* item : menus.gameItems)
            QVERIFY(!item->isEnabled());
        for (const QAction* item : menus.StakeItems())
            QVERIFY(!item->isEnabled());
        for (const QAction* item : session)
            QCOMPARE(item->isEnabled(), !boxOpen);
    }
    menus.EnableCommands(true, true);
    QVERIFY(menus.gameMenuItem->isEnabled() && menus.GameItem(deuces)->isEnabled());
    QVERIFY(menus.StakeItem(1)->isEnabled() && menus.newGame->isEnabled());
}

void GameMenusTest::eachGameShowsItsOwnStakes_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QStringList>("stakes");
    QTest::addColumn<int>("checked");
    const QStringList classic{"BetMnu1:$&1", "BetMnu2:$&2", "BetMnu3:$&5", "BetMnu4:$1&0"};
    const QStringList coins{"CoinMnu1:$&1", "CoinMnu2:$&2", "CoinMnu3:$&3", "CoinMnu4:$&4",
                            "CoinMnu5:$&5"};
    QTest::newRow("Jacks or Better 9/6") << "jacks-9-6" << coins << 4;
    QTest::newRow("Joker Poker") << "joker-poker" << coins << 3;
    QTest::newRow("back to the classic game") << "quintaro" << classic << 10;
}

void GameMenusTest::eachGameShowsItsOwnStakes()
{
    QFETCH(QString, game);
    QFETCH(QStringList, stakes);
    QFETCH(int, checked);
    QWidget owner;
    GameMenus menus(&owner);
    menus.ShowGame(*FindGameVariant("double-bonus-10-7"));
    menus.ShowGame(*FindGameVariant(game.toStdString()));
    QCOMPARE(Entries(menus.stakeMenu), stakes);
    menus.CheckStake(checked);
    QVERIFY(menus.StakeItem(checked)->isChecked());
    QCOMPARE(GameMenus::StakeOf(menus.StakeItem(checked)), checked);
    QCOMPARE(menus.StakeItem(7), nullptr); // offered by none
    menus.CheckStake(7);
    QVERIFY(menus.StakeItem(checked)->isChecked()); // the check stays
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
    QVERIFY(!menus.optionMenu->isVisible() && !menus.deckPictureMenu->isVisible());
}

void GameMenusTest::arrowsMoveAcrossTheColumns()
{
    QWidget owner;
    GameMenus menus(&owner);
    QWidget* columns = ColumnsOf(menus);
    columns->setFocus();
    QSignalSpy chosen(menus.DeckItem(CardBack::Robot), &QAction::triggered);
    // From "&1 - Beach": two down, one right ("&A - Robot" sits beside "&3 - Fishes1").
    QTest::keyClick(columns, Qt::Key_Down);
    QTest::keyClick(columns, Qt::Key_Down);
    QTest::keyClick(columns, Qt::Key_Right);
    QTest::keyClick(columns, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
}

QTEST_MAIN(GameMenusTest)
#include "tst_GameMenus.moc"
