// The window's two drop-down menus: the option menu (also the tray icon's menu) and the
// bet menu, item by item, with the names the window's handlers know them by.
#pragma once

#include "OrvCardzTypes.h"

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
    static constexpr std::array<int, 4> Stakes{1, 2, 5, 10};

    explicit GameMenus(QWidget* owner);

    QMenu* OptMenu1 = nullptr;
    QMenu* BetMenu1 = nullptr;
    QMenu* DeckPictureMenu = nullptr; // behind DeckPicture1
    QMenu* HelpMenu = nullptr;        // behind Bet2

    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* SaveGame1 = nullptr;
    QAction* DeckPicture1 = nullptr;
    QAction* Bet2 = nullptr;
    QAction* Rules1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Trainer1 = nullptr; // checkable
    QAction* Statistics1 = nullptr;
    QAction* Exit1 = nullptr;
    ColumnMenuAction* DeckColumns = nullptr;

    // The sixteen deck-back items (MnuBeach1 ... MnuStandard3) in menu order, and the
    // four stakes (BetMnu1 ... BetMnu4).
    std::array<QAction*, DeckItemCount> DeckItems{};
    std::array<QAction*, 4> BetItems{};

    // The option menu as a tray over the session bus shows it: the same items, with the
    // deck backs as sixteen radio items in place of their two columns, which are a widget
    // and cannot travel over the bus. Made on first call.
    QMenu* DesktopTrayMenu();

    // The item that chooses a back, or none for the backs the menu does not offer.
    QAction* DeckItem(TDecks deck) const;
    static TDecks DeckOf(const QAction* item);

private:
    QActionGroup* deckGroup_ = nullptr;
    QMenu* desktopTrayMenu_ = nullptr;
    QActionGroup* betGroup_ = nullptr;
};
