// TForm1: the main window. It shows the table and hands the player's clicks to the game.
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
class TWinAbout;
class QLabel;
class QMouseEvent;
class TCardz;
class PlayRecorder;
class StatisticsWindow;
class TrayIcon;
class WindowDrag;
namespace Strategy {
class AnalysisTables;
class HoldHint;
}

class TForm1 : public QWidget, public TableView {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 402;
    static constexpr int ClientHeight = 302;
    // The name of the dynamic property that holds the cursor-table index a control shows.
    static constexpr const char* CursorIndexProperty = "cursorIndex";

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    GameEngine& Game() { return game_; }
    // Where backup and restore find the saved game; set up with the window.
    SavedGamePlace& SavedGame() { return savedGame_; }
    // The option and bet menus, built on first use: the first press of the menu or bet
    // button (or of F10 or B), the first right click on the tray icon, or the first call
    // here. They only open on demand, and building them would delay the window and take
    // memory for nothing until then.
    GameMenus& Menus();
    TWinAbout& About() { return *WinAbout1; }
    // The program's help, which Help > Contents opens; none until the program hands it over.
    void SetHelpViewer(HelpViewer* help) { help_ = help; }
    const CursorTable& Cursors() const { return *cursors_; }
    const WindowDrag& Drag() const { return *drag_; }
    TrayIcon& Tray() { return *TrayIcon1; }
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
    void SetCardzCard(int view, TCard card) override;
    void SetCardzSuit(int view, TCardSuit suit) override;
    void SetCardzShowDeck(int view, bool showDeck) override;
    void SetCardzDeck(int view, TDecks deck) override;
    void SetCardzHint(int view, const std::string& hint) override;
    void SetCardzCursor(int view, int cursorIndex) override;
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
    void FormCreate();
    void LoadCursors();
    void SetControlCursor(QWidget* control, int cursorIndex);
    static std::string GetExeDir();

    // The title bar's look: blue bar and yellow title while the program is active,
    // grey and silver while it is not.
    void FormActivate();
    void FormDeactivate();
    // A press on the title bar or the title text drags the window.
    void BarImage1MouseDown(QWidget* sender, const QMouseEvent& event);
    // The minimize button hides the window into the tray, and a click on the tray's icon
    // brings it back as it was.
    void MinimizeBtn1Click();
    void TrayIcon1Click();

    // The menu commands.
    void New1Click();
    void Open1Click();
    void SaveGame1Click();
    void ChangeDeckClick(QAction* sender);
    void Rules1Click();
    void About1Click();
    void Exit1Click();
    void BetMnu1Click() { BetMnuClick(1); }
    void BetMnu2Click() { BetMnuClick(2); }
    void BetMnu3Click() { BetMnuClick(3); }
    void BetMnu4Click() { BetMnuClick(4); }
    void BetMnuClick(int item);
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
    void Statistics1Click();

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
    TWinAbout* WinAbout1 = nullptr;
    HelpViewer* help_ = nullptr;
    TrayIcon* TrayIcon1 = nullptr;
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

    QLabel* Image1 = nullptr;
    QLabel* BarImage1 = nullptr;
    QLabel* InactiveImage1 = nullptr;
    QLabel* ActiveImage1 = nullptr;
    QLabel* TitleLabel1 = nullptr;
    FlatButton* MenuBtn1 = nullptr;
    FlatButton* MinimizeBtn1 = nullptr;
    FlatButton* ExitBtn1 = nullptr;
    FlatButton* BetBtn1 = nullptr;
    FlatButton* AboutLabel1 = nullptr;
    OneBasedArray<TCardz*, ViewCount> cardz_{}; // Cardz1..Cardz6
    OneBasedArray<QLabel*, 9> payRows_{};  // Label1..Label9
    QLabel* Label10 = nullptr;             // the status line
    QLabel* CashLabel1 = nullptr;
    QLabel* PayoutLabel1 = nullptr;
    QLabel* BetLabel1 = nullptr;
};
