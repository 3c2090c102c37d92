// Everything the game does to the window: the table's controls and its boxes.
// The main window implements it; tests implement it with a recording fake.
#pragma once

#include "GameBox.h"
#include "cardview/CardFace.h"

#include <cstdint>
#include <string>

// Font colour of a pay-table row.
struct LabelColour {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(LabelColour, LabelColour) = default;
};
constexpr LabelColour clSilver{192, 192, 192};
constexpr LabelColour clYellow{255, 255, 0};

// How the table shows an amount.
enum class AmountStyle { Money, Bare };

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

    // The status line: one of GameTexts' texts.
    virtual void SetStatusCaption(const std::string& text) = 0;
    // The cash and the payout, as money ("$95") or as the bare number a new game shows them
    // in ("100"); the stake label ("Bet: $5"). The window words them in the player's
    // language.
    virtual void SetCash(std::int32_t amount, AmountStyle style) = 0;
    virtual void SetPayout(std::int32_t amount, AmountStyle style) = 0;
    virtual void SetStake(std::int32_t stake) = 0;

    // Opens `box` on the table and returns at once: the game waits in it (State().box) until
    // the player's answer comes back by GameEngine::Answer. The engine opens a box as the last
    // step of a command, so a view with no player (a tool, a test) may answer from within this
    // call.
    virtual void OpenBox(const GameBox& box) = 0;

    // Closing the main window ends the program.
    virtual void CloseWindow() = 0;
};
