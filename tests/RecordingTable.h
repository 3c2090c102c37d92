// A TableView for tests: it keeps what the window would show, logs every call in order,
// and answers question boxes from a script.
#pragma once

#include "OneBasedArray.h"
#include "PayTable.h"
#include "TableView.h"

#include <deque>
#include <string>
#include <vector>

class RecordingTable final : public TableView {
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
    bool betEnabled = true;
    bool closed = false;

    std::deque<BoxAnswer> answers;      // answers to the next question boxes, in order
    std::vector<std::string> boxes;     // texts of the boxes shown, "?" or "!" before each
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
    void SetCashCaption(const std::string& text) override { cash = text; Log("Cash", 0, text); }
    void SetPayoutCaption(const std::string& text) override { payout = text; Log("Payout", 0, text); }
    void SetBetCaption(const std::string& text) override { bet = text; Log("Bet", 0, text); }
    void SetBetButtonEnabled(bool enabled) override
    {
        betEnabled = enabled;
        Log("BetButton", 0, enabled ? "enabled" : "disabled");
    }
    BoxAnswer AskQuestion(const std::string& text) override
    {
        boxes.push_back("?" + text);
        Log("Question", 0, text);
        if (answers.empty())
            return BoxAnswer::None;
        const BoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowMessage(const std::string& text) override
    {
        boxes.push_back("!" + text);
        Log("Message", 0, text);
    }
    void CloseWindow() override
    {
        closed = true;
        Log("Close", 0, "");
    }

private:
    void Log(const char* what, int index, const std::string& value)
    {
        std::string entry = what;
        if (index > 0)
            entry += std::to_string(index);
        calls.push_back(entry + "=" + value);
    }
};
