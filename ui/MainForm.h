// TForm1: the main window. It shows the table and hands the player's clicks to the game.
#pragma once

#include "GameEngine.h"
#include "OneBasedArray.h"
#include "Randomness.h"
#include "TableView.h"

#include <QWidget>

class QLabel;
class QToolButton;
class TCardz;

class TForm1 : public QWidget, public TableView {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 402;
    static constexpr int ClientHeight = 302;

    explicit TForm1(QWidget* parent = nullptr);

    GameEngine& Game() { return game_; }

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

private:
    void CreateControls();
    void FormCreate();
    static std::string GetExeDir();

    SystemClock clock_;
    MersenneRandom random_;
    GameEngine game_;

    OneBasedArray<TCardz*, 6> cardz_{};    // Cardz1..Cardz6
    OneBasedArray<QLabel*, 9> payRows_{};  // Label1..Label9
    QLabel* Label10 = nullptr;             // the status line
    QLabel* CashLabel1 = nullptr;
    QLabel* PayoutLabel1 = nullptr;
    QLabel* BetLabel1 = nullptr;
    QToolButton* BetBtn1 = nullptr;
};
