// The game's main window: the table's widgets, the view of the game they make together, the
// window's own title bar, and the keys. The session behind the table is its controller; the
// tray, the screen reader's names and the statistics window are objects of their own.
#pragma once

#include "game/OneBasedArray.h"
#include "game/TableView.h"

#include <QWidget>


class AboutBox;
class ControlCursors;
class CursorTable;
class FlatButton;
class GameMenus;
class HelpViewer;
class QLabel;
class CardView;
class PayRowBand;
class ModuleWindowOpener;
class StatisticsWindow;
class StatusLine;
class TableController;
class TableTray;
class TitleBar;
class TrayIcon;
class WindowDrag;
struct GameVariant;

class TableWindow : public QWidget, public TableView {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 402;
    static constexpr int ClientHeight = 302;

    // The statistics are kept in the file at `statisticsPath`; the player's own file when
    // none is given.
    explicit TableWindow(QWidget* parent = nullptr, const QString& statisticsPath = {});
    ~TableWindow() override;

    TableController& Controller() { return *controller_; }
    // The option and bet menus, built on first use: the first press of the menu or bet
    // button (or of F10 or B), the first right click on the tray icon, or the first call
    // here. They only open on demand, and building them would delay the window and take
    // memory for nothing until then.
    GameMenus& Menus();
    AboutBox& About() { return *aboutBox_; }
    // The program's help, which Help > Contents opens; none until the program hands it over.
    void SetHelpViewer(HelpViewer* help) { help_ = help; }
    // The table's cursors, made once the window has painted its first frame (or on this
    // call, when it comes first): until the pointer is over the window none is seen, and
    // making them (their pictures and masks) would delay that frame.
    const CursorTable& Cursors();
    const WindowDrag& Drag() const;
    TrayIcon& Tray();
    // The option menu's Statistics... window, made on its first call and kept.
    StatisticsWindow* StatisticsShown() const;
    // The pay rows of the game dealt.
    const PayRowBand& PayRows() const { return *payRows_; }

    // TableView
    void SetCardValue(int view, Card card) override;
    void SetCardSuit(int view, Suit suit) override;
    void SetCardShowsBack(int view, bool showsBack) override;
    void SetCardBack(int view, CardBack back) override;
    void SetCardHint(int view, const std::string& hint) override;
    void SetCardCursor(int view, int cursorIndex) override;
    void SetPayRowColour(int row, LabelColour colour) override;
    void SetStatusCaption(const std::string& text) override;
    void SetCash(std::int32_t amount, AmountStyle style) override;
    void SetPayout(std::int32_t amount, AmountStyle style) override;
    void SetStake(std::int32_t stake) override;
    void OpenBox(const GameBox& box) override;
    void CloseWindow() override;

signals:
    // The window has closed, whether it was on view or hidden into the tray: the program
    // ends with it.
    void Closed();
    // What the table shows changed, for those who say it in words.
    void PayRowLit(QLabel* row, bool lit);
    // Other pay rows, or other amounts in them, none of them lit.
    void PayRowsShown();
    void AmountShown(QLabel* label);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectController();
    // The cursor index of each control, shown once the cursors are made.
    void SetControlCursors();
    void ShowHelpContents();
    // The pay rows and the title of another game; the classic game's are the window's own.
    void ShowGame(const GameVariant& game);
    void ShowStake(int stake);
    // Enables what the player may do in the game's state: while a box waits, nothing that
    // changes the hand or the game; the stake and the game between hands only.
    void ShowCommandsOpen();

    TableController* controller_ = nullptr;
    ControlCursors* cursors_ = nullptr;
    TitleBar* titleBarBehaviour_ = nullptr;
    ModuleWindowOpener* statistics_ = nullptr;
    StatisticsWindow* statisticsWindow_ = nullptr; // once the opener made it
    ModuleWindowOpener* strategy_ = nullptr;
    GameMenus* menus_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    HelpViewer* help_ = nullptr;
    TableTray* tray_ = nullptr;
    StatusLine* statusLine_ = nullptr;

    QLabel* titleBar_ = nullptr;
    QLabel* inactiveBarPicture_ = nullptr;
    QLabel* activeBarPicture_ = nullptr;
    QLabel* title_ = nullptr;
    FlatButton* menuButton_ = nullptr;
    FlatButton* minimizeButton_ = nullptr;
    FlatButton* closeButton_ = nullptr;
    FlatButton* stakeButton_ = nullptr;
    FlatButton* aboutButton_ = nullptr;
    OneBasedArray<CardView*, ViewCount> cards_{}; // the five slots, then the deck
    PayRowBand* payRows_ = nullptr;
    QLabel* cash_ = nullptr;
    QLabel* payout_ = nullptr;
    QLabel* stake_ = nullptr;
};
