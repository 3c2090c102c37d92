#pragma once

#include "TableView.h"

// A table that shows nothing and answers every question No: for console tools and benchmarks,
// and the base of tables that watch only a few of the calls.
class NullTable : public TableView {
public:
    void SetCardValue(int, Card) override {}
    void SetCardSuit(int, Suit) override {}
    void SetCardShowsBack(int, bool) override {}
    void SetCardBack(int, CardBack) override {}
    void SetCardHint(int, const std::string&) override {}
    void SetCardCursor(int, int) override {}
    void SetPayRowColour(int, LabelColour) override {}
    void SetStatusCaption(const std::string&) override {}
    void SetCashCaption(const std::string&) override {}
    void SetPayoutCaption(const std::string&) override {}
    void SetBetCaption(const std::string&) override {}
    void SetBetButtonEnabled(bool) override {}
    BoxAnswer AskQuestion(const std::string&) override { return BoxAnswer::No; }
    void ShowMessage(const std::string&) override {}
    void CloseWindow() override {}
};
