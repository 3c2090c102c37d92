// TableWindow: the main window. It shows the table and hands the player's clicks to the game.
#pragma once

#include "GameEngine.h"
#include "OneBasedArray.h"
#include "Randomness.h"
#include "SavedGameFile.h"
#include "StatisticsStore.h"
#include "TableView.h"

#include <QWidget>

#include <memory>

class CursorTable;
class FlatButton;
class GameMenus;
class HelpViewer;
class QAction;
class AboutBox;
class QLabel;
class QMouseEvent;
class CardView;
class PlayRecorder;
class StatisticsWindow;
class TrayIcon;
class WindowDrag;
namespace Strategy {
class AnalysisTables;
class HoldHint;
}

class TableWindow : public QWidget, public TableView {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 402;
    static constexpr int ClientHeight = 302;
    // The name of the dynamic property that holds the cursor-table index a control shows.
    static constexpr const char* CursorIndexProperty = "cursorIndex";

    explicit TableWindow(QWidget* parent = nullptr);
    ~TableWindow() override;

    GameEngine& Game() { return game_; }
    // Where backup and restore find the saved game; set up with the window.
    SavedGamePlace& SavedGame() { return savedGame_; }
    // The option and bet menus, built on first use: the first press of the menu or bet
    // button (or of F10 or B), the first right click on the tray icon, or the first call
    // here. They only open on demand, and building them would delay the window and take
    // memory for nothing until then.
    GameMenus& Menus();
    AboutBox& About() { return *aboutBox_; }
    // The program's help, which Help > Contents opens; none until the program hands it over.
    void SetHelpViewer(HelpViewer* help) { help_ = help; }
    const CursorTable& Cursors() const { return *cursors_; }
    const WindowDrag& Drag() const { return *drag_; }
    TrayIcon& Tray() { return *tray_; }
    // The trainer (MainFormTrainer.cpp): when on, a draw from a hold worth less than the
    // best hold of the deal waits for the player's answer to what it gives away.
    bool TrainerOn() const { return statistics_->Trainer(); }
    void SetTrainer(bool on);
    // The statistics (MainFormStatistics.cpp): this session's play, recorded from the
    // game's events, and the lifetime figures, kept in the player's statistics file after
    // each hand together with those of any other copy of the game that runs meanwhile.
    // The window is made on the first Statistics... and kept.
    const PlayRecorder& Session() const { return *recorder_; }
    const PlayFigures& Lifetime() const { return statistics_->Lifetime(); }
    StatisticsWindow* StatisticsShown() const { return statisticsWindow_; }
    void ResetLifetime();

    // TableView
    void SetCardValue(int view, Card card) override;
    void SetCardSuit(int view, Suit suit) override;
    void SetCardShowsBack(int view, bool showDeck) override;
    void SetCardBack(int view, CardBack deck) override;
    void SetCardHint(int view, const std::string& hint) override;
    void SetCardCursor(int view, int cursorIndex) override;
    void SetPayRowColour(int row, LabelColour colour) override;
    void SetStatusCaption(const std::string& text) override;
    void SetCashCaption(const std::string& text) override;
    void SetPayoutCaption(const std::string& text) override;
    void SetBetCaption(const std::string& text) override;
    void SetBetButtonEnabled(bool enabled) override;
    BoxAnswer AskQuestion(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void CloseWindow() override;

signals:
    // The window has closed, whether it was on view or hidden into the tray: the program
    // ends with it.
    void Closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The statistics window goes into the tray with the table and comes back with it
    // (MainFormStatistics.cpp).
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The keys of the table, see MainFormAccess.cpp.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void SetUpTable();
    void LoadCursors();
    void SetControlCursor(QWidget* control, int cursorIndex);
    static std::string ExecutableDirectory();

    // The title bar's look: blue bar and yellow title while the program is active,
    // grey and silver while it is not.
    void ShowActiveTitleBar();
    void ShowInactiveTitleBar();
    // A press on the title bar or the title text drags the window.
    void StartDrag(QWidget* sender, const QMouseEvent& event);
    // The minimize button hides the window into the tray, and a click on the tray's icon
    // brings it back as it was.
    void HideIntoTray();
    void ComeBackFromTray();

    // The menu commands.
    void StartNewGame();
    void RestoreGame();
    void BackUpGame();
    void ChooseDeckBack(QAction* sender);
    void ShowHelpContents();
    void ShowAbout();
    void ExitGame();
    void BetMnu1Click() { ChooseStake(1); }
    void BetMnu2Click() { ChooseStake(2); }
    void BetMnu3Click() { ChooseStake(3); }
    void BetMnu4Click() { ChooseStake(4); }
    void ChooseStake(int item);
    void CreateMenus();

    // The deck's click, from the mouse, the keys and a screen reader: with the trainer on,
    // a draw is checked first (MainFormTrainer.cpp).
    void DeckClick();
    // The trainer setting and the lifetime figures from the player's statistics file, and the
    // file kept up to date; its troubles are said once on the status line, where the notice
    // stays until the next deal, and in the statistics window while they last.
    void LoadStatistics();
    void ShowStatisticsTrouble();
    void ReleaseStatusNotice();
    void HandEnded(const PlayedHand& hand);
    void ShowStatistics();

    // Keyboard play and the names screen readers say (MainFormAccess.cpp).
    void SetUpAccess();
    void ShowHint();
    void SpeakPayRow(int row, bool lit);
    void SpeakAmount(QLabel* label, const char* what);

    SystemClock clock_;
    MersenneRandom random_;
    GameEngine game_;
    SavedGamePlace savedGame_;
    std::unique_ptr<CursorTable> cursors_;
    WindowDrag* drag_ = nullptr;
    GameMenus* menus_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    HelpViewer* help_ = nullptr;
    TrayIcon* tray_ = nullptr;
    // The analysis tables that the hint and the trainer read, built when first needed.
    std::unique_ptr<Strategy::AnalysisTables> analysisTables_;
    std::unique_ptr<Strategy::HoldHint> hint_;
    std::unique_ptr<StatisticsStore> statistics_;
    // While a notice is on the status line, the game's own texts wait behind it.
    bool statusNoticeShown_ = false;
    QString statusBehindNotice_;
    std::unique_ptr<PlayRecorder> recorder_;
    StatisticsWindow* statisticsWindow_ = nullptr;
    bool statisticsHiddenWithTable_ = false;

    QLabel* background_ = nullptr;
    QLabel* titleBar_ = nullptr;
    QLabel* inactiveBarPicture_ = nullptr;
    QLabel* activeBarPicture_ = nullptr;
    QLabel* title_ = nullptr;
    FlatButton* menuButton_ = nullptr;
    FlatButton* minimizeButton_ = nullptr;
    FlatButton* closeButton_ = nullptr;
    FlatButton* stakeButton_ = nullptr;
    FlatButton* aboutButton_ = nullptr;
    OneBasedArray<CardView*, ViewCount> cardz_{}; // Cardz1..Cardz6
    OneBasedArray<QLabel*, 9> payRows_{};  // Label1..Label9
    QLabel* status_ = nullptr;             // the status line
    QLabel* cash_ = nullptr;
    QLabel* payout_ = nullptr;
    QLabel* stake_ = nullptr;
};
