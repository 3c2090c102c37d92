// The window's two drop-down menus: the option menu (also the tray icon's menu) and the
// bet menu, item by item, each named for what it does.
#pragma once

#include "CardFace.h"
#include "Stakes.h"

#include <QObject>
#include <array>

class ColumnMenuAction;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;

class GameMenus : public QObject {
    Q_OBJECT

public:
    static constexpr int DeckItemCount = 16;

    explicit GameMenus(QWidget* owner);

    QMenu* optionMenu = nullptr;
    QMenu* stakeMenu = nullptr;
    QMenu* deckPictureMenu = nullptr; // behind deckPictureItem
    QMenu* helpMenu = nullptr;        // behind helpMenuItem

    QAction* newGame = nullptr;
    QAction* restoreGame = nullptr;
    QAction* backupGame = nullptr;
    QAction* deckPictureItem = nullptr;
    QAction* helpMenuItem = nullptr;
    QAction* helpContents = nullptr;
    QAction* about = nullptr;
    QAction* trainer = nullptr; // checkable
    QAction* statistics = nullptr;
    QAction* exitGame = nullptr;
    ColumnMenuAction* deckColumns = nullptr;

    // The sixteen deck-back items (object names MnuBeach1 ... MnuStandard3) in menu order, and the
    // four stakes (BetMnu1 ... BetMnu4).
    std::array<QAction*, DeckItemCount> deckItems{};
    std::array<QAction*, Stakes.size()> stakeItems{};

    // The option menu as a tray over the session bus shows it: the same items, with the
    // deck backs as sixteen radio items in place of their two columns, which are a widget
    // and cannot travel over the bus. Made on first call.
    QMenu* DesktopTrayMenu();

    // The item that chooses a back, or none for the backs the menu does not offer.
    QAction* DeckItem(CardBack deck) const;
    static CardBack DeckOf(const QAction* item);
    // The item of one of the stakes the game offers, and the stake of an item.
    QAction* StakeItem(int stake) const;
    static int StakeOf(const QAction* item);

private:
    QActionGroup* deckGroup_ = nullptr;
    QMenu* desktopTrayMenu_ = nullptr;
    QActionGroup* betGroup_ = nullptr;
};
