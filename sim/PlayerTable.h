#pragma once

#include "SimCommands.h"
#include "game/GameEngine.h"
#include "game/NullTable.h"

#include <cstdint>
#include <limits>
#include <string>

// The player's side of the table: answers the boxes by the chosen policy and notes what
// the pay table lit and how double-ups ended.
class PlayerTable final : public NullTable {
public:
    explicit PlayerTable(DoublePolicy doubling) : doubling_(doubling) {}
    void Attach(GameEngine& engine)
    {
        engine_ = &engine;
        AnswerThrough(engine);
    }

    int litRow = 0;           // the last pay-table row lit
    long long doublesLost = 0;
    int doublesTakenThisHand = 0;

    void SetPayRowColour(int row, LabelColour colour) override
    {
        if (colour == clYellow)
            litRow = row;
    }
    void OpenBox(const GameBox& box) override
    {
        bool yes = false;
        switch (box.kind) {
        case GameBox::Kind::MoneyGone: yes = true; break; // and keep playing
        case GameBox::Kind::DoubleUpOffer:
            switch (doubling_) {
            case DoublePolicy::Never: break;
            case DoublePolicy::Once: yes = doublesTakenThisHand == 0; break;
            case DoublePolicy::Always:
                yes = engine_->State().payout <= std::numeric_limits<std::int32_t>::max() / 2;
                break;
            }
            doublesTakenThisHand += yes;
            break;
        case GameBox::Kind::Lost: doublesLost += engine_->State().inDouble; break;
        default: break;
        }
        Give(yes ? BoxAnswer::Yes : BoxAnswer::No);
    }

private:
    DoublePolicy doubling_;
    const GameEngine* engine_ = nullptr;
};
