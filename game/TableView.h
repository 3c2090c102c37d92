// Everything the game does to the window: the table's controls and the modal boxes.
// The main window implements it; tests implement it with a recording fake.
#pragma once

#include "CardFace.h"

#include <cstdint>
#include <string>

// Font colour of a pay-table row.
struct LabelColour {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(LabelColour, LabelColour) = default;
};
constexpr LabelColour clSilver{192, 192, 192};
constexpr LabelColour clYellow{255, 255, 0};

// How a question box was closed: None when it was shut without an answer.
enum class BoxAnswer { Yes, No, None };

class TableView {
public:
    virtual ~TableView() = default;

    // The card views: 1 to 5 are the slots, 6 is the deck.
    static constexpr int DeckView = 6;
    static constexpr int ViewCount = 6;
    virtual void SetCardValue(int view, Card card) = 0;
    virtual void SetCardSuit(int view, Suit suit) = 0;
    virtual void SetCardShowsBack(int view, bool showsBack) = 0;
    virtual void SetCardBack(int view, CardBack back) = 0;
    virtual void SetCardHint(int view, const std::string& hint) = 0;
    virtual void SetCardCursor(int view, int cursorIndex) = 0;

    // Pay row 1 .. the pay table's Rows(); row k is hand category k.
    virtual void SetPayRowColour(int row, LabelColour colour) = 0;

    virtual void SetStatusCaption(const std::string& text) = 0; // the status line
    virtual void SetCashCaption(const std::string& text) = 0;   // the cash
    virtual void SetPayoutCaption(const std::string& text) = 0; // the payout
    virtual void SetBetCaption(const std::string& text) = 0;    // the stake
    virtual void SetBetButtonEnabled(bool enabled) = 0;         // the bet button

    // Modal boxes with the application title as caption. Lines are separated by CR alone.
    virtual BoxAnswer AskQuestion(const std::string& text) = 0;
    virtual void ShowMessage(const std::string& text) = 0;

    // Closing the main window ends the program.
    virtual void CloseWindow() = 0;
};
