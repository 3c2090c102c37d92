#pragma once

#include "GameEngine.h"
#include "GameTexts.h"
#include "NullTable.h"
#include "SimCommands.h"

#include <cstdint>
#include <limits>
#include <string>

// The player's side of the table: answers the boxes by the chosen policy and notes what
// the pay table lit and how double-ups ended.
class PlayerTable final : public NullTable {
public:
    explicit PlayerTable(DoublePolicy doubling) : doubling_(doubling) {}
    void Attach(const GameEngine& engine) { engine_ = &engine; }

    int litRow = 0;           // the last pay-table row lit
    long long doublesLost = 0;
    int doublesTakenThisHand = 0;

    void SetPayRowColour(int row, LabelColour colour) override
    {
        if (colour == clYellow)
            litRow = row;
    }
    BoxAnswer AskQuestion(const std::string& text) override
    {
        if (text == GameTexts::NoMoneyLeft)
            return BoxAnswer::Yes; // and keep playing
        bool takeIt = false;
        switch (doubling_) {
        case DoublePolicy::Never: break;
        case DoublePolicy::Once: takeIt = doublesTakenThisHand == 0; break;
        case DoublePolicy::Always:
            takeIt = engine_->State().payout <= std::numeric_limits<std::int32_t>::max() / 2;
            break;
        }
        doublesTakenThisHand += takeIt;
        return takeIt ? BoxAnswer::Yes : BoxAnswer::No;
    }
    void ShowMessage(const std::string& text) override
    {
        if (text == GameTexts::YouLost && engine_->State().inDouble)
            ++doublesLost;
    }

private:
    DoublePolicy doubling_;
    const GameEngine* engine_ = nullptr;
};
