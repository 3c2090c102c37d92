/*
 * Builds the option menu and the bet menu, and derives a second menu for the desktop tray from the
 * first. Deck and bet items carry their value as action data; a deck is stored as an int, which
 * DeckOf turns back into a TDecks and DeckItem searches for. Two action groups keep one deck and
 * one stake checked at a time. No handler is connected here: the window does that once the menus
 * exist, and because the tray menu reuses the same actions, one connection serves both.
 */
#include "GameMenus.h"

#include "ColumnMenuAction.h"
#include "ProgramTitles.h"

#include <QActionGroup>
#include <QMenu>

namespace {

struct DeckItemInfo {
    const char* name;
    // The character after the ampersand is the item's key while the menu is open: 1 to 9, 0 and A
    // to F give the sixteen items different keys.
    const char* caption;
    TDecks deck;
};

// Menu order; the second column begins at "&9 - Rhombus".
constexpr DeckItemInfo DeckItemInfos[GameMenus::DeckItemCount] = {
    {"MnuBeach1", "&1 - Beach", TDecks::dkBeach},
    {"MnuCastle1", "&2 - Castle", TDecks::dkCastle},
    {"MnuFishes1", "&3 - Fishes1", TDecks::dkFishes1},
    {"MnuFishes2", "&4 - Fishes2", TDecks::dkFishes2},
    {"MnuHand1", "&5 - Hand", TDecks::dkHand},
    {"MnuLeaves1", "&6 - Leaves1", TDecks::dkLeaves1},
    {"MnuLeaves2", "&7 - Leaves2", TDecks::dkLeaves2},
    {"MnuMusic1", "&8 - Music", TDecks::dkMusic},
    {"MnuRhombus1", "&9 - Rhombus", TDecks::dkRhombus},
    {"MnuDefault1", "&0 - Default", TDecks::dkDefault},
    {"MnuRobot1", "&A - Robot", TDecks::dkRobot},
    {"MnuRoses1", "&B - Roses", TDecks::dkRoses},
    {"MnuShell1", "&C - Shell", TDecks::dkShell},
    {"MnuStandard1", "&D - Standard1", TDecks::dkStandard1},
    {"MnuStandard2", "&E - Standard2", TDecks::dkStandard2},
    {"MnuStandard3", "&F - Standard3", TDecks::dkStandard3},
};
constexpr int RowsPerColumn = 8;

// Matched by index with Stakes and BetItems, so all three must keep the same order. The last
// caption takes 0 as its key, since "$1" already uses 1.
constexpr const char* BetCaptions[4] = {"$&1", "$&2", "$&5", "$1&0"};

// The menu owns the new action; the caller gets the pointer to keep and connect.
QAction* AddCommand(QMenu* menu, const char* name, const char* caption, const char* hint)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setStatusTip(hint); // kept with the item, shown nowhere
    return action;
}

void AddSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(name);
}

} // namespace

GameMenus::GameMenus(QWidget* owner) : QObject(owner)
{
    OptMenu1 = new QMenu(owner);
    OptMenu1->setObjectName("OptMenu1");
    New1 = AddCommand(OptMenu1, "New1", "&New", "New Game");
    AddSeparator(OptMenu1, "Separatore3");
    Open1 = AddCommand(OptMenu1, "Open1", "&Restore Game... ", "Load Old Game");
    SaveGame1 = AddCommand(OptMenu1, "SaveGame1", "&Backup Game", "Save Game");
    AddSeparator(OptMenu1, "Separatore2");

    DeckPictureMenu = new QMenu("&Deck Picture", OptMenu1);
    DeckPictureMenu->setObjectName("DeckPictureMenu");
    DeckPicture1 = OptMenu1->addMenu(DeckPictureMenu);
    DeckPicture1->setObjectName("DeckPicture1");
    DeckPicture1->setStatusTip("Change Deck Back Picture");
    deckGroup_ = new QActionGroup(this);
    QList<QAction*> deckItems;
    for (int i = 0; i < DeckItemCount; ++i) {
        // Owned by this object and not by a menu, as both the column widget and the tray menu
        // present it.
        auto* item = new QAction(QString::fromUtf8(DeckItemInfos[i].caption), this);
        item->setObjectName(DeckItemInfos[i].name);
        item->setCheckable(true);
        item->setData(static_cast<int>(DeckItemInfos[i].deck));
        deckGroup_->addAction(item);
        DeckItems[std::size_t(i)] = item;
        deckItems.append(item);
    }
    // Must follow the loop, because DeckItem scans the filled DeckItems. The table lists
    // dkDefault, at index 9, so the result is not null here.
    DeckItem(TDecks::dkDefault)->setChecked(true);
    DeckColumns = new ColumnMenuAction(deckItems, RowsPerColumn, DeckPictureMenu);
    DeckPictureMenu->addAction(DeckColumns);

    HelpMenu = new QMenu("&Help", OptMenu1);
    HelpMenu->setObjectName("HelpMenu");
    // The action that opens the submenu is kept because DesktopTrayMenu recognises it by pointer.
    Bet2 = OptMenu1->addMenu(HelpMenu);
    Bet2->setObjectName("Bet2");
    Bet2->setStatusTip("Help Menu");
    Rules1 = AddCommand(HelpMenu, "Rules1", "&Contents", "Contents");
    AddSeparator(HelpMenu, "None1");
    About1 = AddCommand(HelpMenu, "About1", "&About...", ProgramTitles::AboutHint);
    Trainer1 = AddCommand(OptMenu1, "Trainer1", "&Trainer",
                          "Question a hold worth less than the best before the draw");
    Trainer1->setCheckable(true);
    Statistics1 = AddCommand(OptMenu1, "Statistics1", "&Statistics...",
                             "This session's and all your play's figures");
    AddSeparator(OptMenu1, "Separatore1");
    Exit1 = AddCommand(OptMenu1, "Exit1", "E&xit", ProgramTitles::ExitHint);

    BetMenu1 = new QMenu(owner);
    BetMenu1->setObjectName("BetMenu1");
    betGroup_ = new QActionGroup(this);
    for (std::size_t i = 0; i < BetItems.size(); ++i) {
        QAction* item = BetMenu1->addAction(BetCaptions[i]);
        // Names count from 1 while the array counts from 0: BetItems[0] is "BetMnu1".
        item->setObjectName(QString("BetMnu%1").arg(i + 1));
        item->setCheckable(true);
        item->setData(Stakes[i]);
        betGroup_->addAction(item);
        BetItems[i] = item;
    }
    BetItems[0]->setChecked(true);
}

QMenu* GameMenus::DesktopTrayMenu()
{
    if (desktopTrayMenu_)
        return desktopTrayMenu_;
    // The items themselves are shared, so their checks, enabled states and handlers are
    // the option menu's; only the submenus are the tray's own.
    desktopTrayMenu_ = new QMenu(OptMenu1->parentWidget());
    desktopTrayMenu_->setObjectName("DesktopTrayMenu");
    // Copies the list as it stands at the first call; an item added to OptMenu1 later would not
    // appear in the tray menu. Separators are actions too and come along through the last branch.
    for (QAction* item : OptMenu1->actions()) {
        if (item == DeckPicture1) {
            QMenu* decks = desktopTrayMenu_->addMenu(DeckPicture1->text());
            decks->addActions(QList<QAction*>(DeckItems.begin(), DeckItems.end()));
        } else if (item == Bet2) {
            desktopTrayMenu_->addMenu(Bet2->text())->addActions(HelpMenu->actions());
        } else {
            desktopTrayMenu_->addAction(item);
        }
    }
    return desktopTrayMenu_;
}

QAction* GameMenus::DeckItem(TDecks deck) const
{
    for (QAction* item : DeckItems)
        if (DeckOf(item) == deck)
            return item;
    return nullptr;
}

TDecks GameMenus::DeckOf(const QAction* item)
{
    // Meant for deck items only: an action without data reads as 0, which would pass for whichever
    // deck has that value.
    return static_cast<TDecks>(item->data().toInt());
}
