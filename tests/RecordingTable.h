// A TableView for tests: it keeps what the window would show, logs every call in order,
// and answers the boxes from a script as they open, through the engine or session given to
// AnswerThrough (a box stays open without one).
#pragma once

#include "game/Money.h"
#include "game/NullTable.h"
#include "game/OneBasedArray.h"
#include "game/PayTable.h"

#include <deque>
#include <string>
#include <vector>

// A box as the engine opens it, for comparisons.
inline GameBox Box(GameBox::Kind kind, std::int32_t amount = 0)
{
    return {.kind = kind, .amount = amount};
}

class RecordingTable final : public NullTable {
public:
    struct CardShown {
        Card card = Card::Ace;
        Suit suit = Suit::Spades;
        bool showsBack = true;
        CardBack back = CardBack::Empty;
        std::string hint;
        int cursor = 0;
    };

    OneBasedArray<CardShown, 6> cards{};
    OneBasedArray<LabelColour, PayTable::MaxCategories - 1> payRows{}; // the most rows a game has
    std::string status, cash, payout, bet;
    bool closed = false;

    std::deque<BoxAnswer> answers;      // answers to the next question boxes, in order (None
                                        // once they run out); messages are taken as read
    std::vector<GameBox> boxes;         // the boxes opened
    std::vector<std::string> calls;     // every call, in order

    // Pay-table rows shown in yellow.
    std::vector<int> LitRows() const
    {
        std::vector<int> rows;
        for (int row = 1; row <= payRows.Count(); ++row)
            if (payRows[row] == clYellow)
                rows.push_back(row);
        return rows;
    }

    void SetCardValue(int view, Card card) override
    {
        cards[view].card = card;
        Log("Card", view, std::to_string(static_cast<int>(card)));
    }
    void SetCardSuit(int view, Suit suit) override
    {
        cards[view].suit = suit;
        Log("Suit", view, std::to_string(static_cast<int>(suit)));
    }
    void SetCardShowsBack(int view, bool showsBack) override
    {
        cards[view].showsBack = showsBack;
        Log("ShowDeck", view, showsBack ? "true" : "false");
    }
    void SetCardBack(int view, CardBack back) override
    {
        cards[view].back = back;
        Log("Deck", view, std::to_string(static_cast<int>(back)));
    }
    void SetCardHint(int view, const std::string& hint) override
    {
        cards[view].hint = hint;
        Log("Hint", view, hint);
    }
    void SetCardCursor(int view, int cursorIndex) override
    {
        cards[view].cursor = cursorIndex;
        Log("Cursor", view, std::to_string(cursorIndex));
    }
    void SetPayRowColour(int row, LabelColour colour) override
    {
        payRows[row] = colour;
        Log("PayRow", row, colour == clYellow ? "yellow" : colour == clSilver ? "silver" : "other");
    }
    void SetStatusCaption(const std::string& text) override { status = text; Log("Status", 0, text); }
    // The amounts as the window shows them in English.
    void SetCash(std::int32_t amount, AmountStyle style) override
    {
        cash = Written(amount, style);
        Log("Cash", 0, cash);
    }
    void SetPayout(std::int32_t amount, AmountStyle style) override
    {
        payout = Written(amount, style);
        Log("Payout", 0, payout);
    }
    void SetStake(std::int32_t stake) override
    {
        bet = "Bet: " + DollarText(stake);
        Log("Bet", 0, bet);
    }
    void OpenBox(const GameBox& box) override
    {
        boxes.push_back(box);
        Log("Box", 0, std::to_string(static_cast<int>(box.kind)));
        BoxAnswer answer = BoxAnswer::None;
        if (box.IsQuestion() && !answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        Give(answer);
    }
    void CloseWindow() override
    {
        closed = true;
        Log("Close", 0, "");
    }

private:
    static std::string Written(std::int32_t amount, AmountStyle style)
    {
        return style == AmountStyle::Money ? DollarText(amount) : std::to_string(amount);
    }
    void Log(const char* what, int index, const std::string& value)
    {
        std::string entry = what;
        if (index > 0)
            entry += std::to_string(index);
        calls.push_back(entry + "=" + value);
    }
};
