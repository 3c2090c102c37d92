// The window's two drop-down menus: the option menu (also the tray icon's menu) and the
// bet menu, item by item, each named for what it does.
#pragma once

#include "cardview/CardFace.h"
#include "game/Stakes.h"

#include <QList>
#include <QObject>
#include <array>
#include <vector>

class ColumnMenuAction;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;
struct GameVariant;

class GameMenus : public QObject {
    Q_OBJECT

public:
    static constexpr int DeckItemCount = 16;

    explicit GameMenus(QWidget* owner);

    QMenu* optionMenu = nullptr;
    QMenu* stakeMenu = nullptr;
    QMenu* deckPictureMenu = nullptr; // behind deckPictureItem
    QMenu* gameMenu = nullptr;        // behind gameMenuItem
    QMenu* helpMenu = nullptr;        // behind helpMenuItem

    QAction* newGame = nullptr;
    QAction* restoreGame = nullptr;
    QAction* backupGame = nullptr;
    QAction* deckPictureItem = nullptr;
    QAction* gameMenuItem = nullptr;
    QAction* helpMenuItem = nullptr;
    QAction* helpContents = nullptr;
    QAction* about = nullptr;
    QAction* trainer = nullptr; // checkable
    QAction* sound = nullptr;   // checkable
    QAction* statistics = nullptr;
    QAction* strategy = nullptr;
    QAction* exitGame = nullptr;
    ColumnMenuAction* deckColumns = nullptr;

    // The sixteen deck-back items (object names MnuBeach1 ... MnuStandard3) in menu order, and the
    // classic game's four stakes (BetMnu1 ... BetMnu4).
    std::array<QAction*, DeckItemCount> deckItems{};
    std::array<QAction*, Stakes.size()> stakeItems{};
    // A casino game's stakes, one coin of $1 up to its full stake (CoinMnu1 ... CoinMnu5), in
    // the bet menu after the classic ones; each game shows its own.
    std::vector<QAction*> coinItems;
    // One radio item for each game, in the order of GameVariants(), the classic one first
    // (GameMnu_<id>).
    std::vector<QAction*> gameItems;

    // The option menu as a tray over the session bus shows it: the same items, with the
    // deck backs as sixteen radio items in place of their two columns, which are a widget
    // and cannot travel over the bus. Made on first call.
    QMenu* DesktopTrayMenu();

    // The item that chooses a back, or none for the backs the menu does not offer.
    QAction* DeckItem(CardBack deck) const;
    static CardBack DeckOf(const QAction* item);
    // The item of one of the stakes the game shown offers (none for another stake), and
    // the stake of an item.
    QAction* StakeItem(int stake) const;
    static int StakeOf(const QAction* item);
    // Every stake item, the classic game's and the coins, in menu order.
    QList<QAction*> StakeItems() const;
    // The item of a game, and the game of an item.
    QAction* GameItem(const GameVariant& game) const;
    static const GameVariant& GameOf(const QAction* item);

    // Checks `game` in the Game menu and shows its stakes in the bet menu.
    void ShowGame(const GameVariant& game);
    // Checks the item of `stake`; with none (a restored stake the classic game plays
    // without offering it) the check stays where it was.
    void CheckStake(int stake);
    // While a box of the game waits, New, Restore and Backup are off (`session`); the game
    // and the stake are chosen between hands only (`betweenHands`).
    void EnableCommands(bool session, bool betweenHands);

private:
    QActionGroup* deckGroup_ = nullptr;
    QMenu* desktopTrayMenu_ = nullptr;
    QActionGroup* betGroup_ = nullptr;
    QActionGroup* gameGroup_ = nullptr;
};
