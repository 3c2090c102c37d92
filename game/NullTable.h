#pragma once

#include "TableView.h"

#include <functional>

// A table that shows nothing and answers every box No at once (a message as read): for
// console tools and benchmarks, and the base of tables that watch only a few of the calls.
class NullTable : public TableView {
public:
    // Where the answers go: the engine's, or its session's, Answer. A box stays open until
    // one is given.
    template <typename Answerer>
    void AnswerThrough(Answerer& answerer)
    {
        answer_ = [&answerer](BoxAnswer answer) { answerer.Answer(answer); };
    }

    void SetCardValue(int, Card) override {}
    void SetCardSuit(int, Suit) override {}
    void SetCardShowsBack(int, bool) override {}
    void SetCardBack(int, CardBack) override {}
    void SetCardHint(int, const std::string&) override {}
    void SetCardCursor(int, int) override {}
    void SetPayRowColour(int, LabelColour) override {}
    void SetStatusCaption(const std::string&) override {}
    void SetCash(std::int32_t, AmountStyle) override {}
    void SetPayout(std::int32_t, AmountStyle) override {}
    void SetStake(std::int32_t) override {}
    void OpenBox(const GameBox&) override { Give(BoxAnswer::No); }
    void CloseWindow() override {}

protected:
    void Give(BoxAnswer answer)
    {
        if (answer_)
            answer_(answer);
    }

private:
    std::function<void(BoxAnswer)> answer_;
};
