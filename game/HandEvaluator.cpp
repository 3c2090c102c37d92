// Classifies EvalHand into a hand category and prices it at the current bet.
#include "GameEngine.h"

#include "PayTable.h"
#include "SaturatingMath.h"

#include <array>
#include <utility>

namespace {
constexpr int Ace = 1;
constexpr int Ten = 10;
} // namespace

std::int32_t GameEngine::PayMultiplier(int category)
{
    return std::int32_t(PayTable::Classic().multiplier.at(static_cast<std::size_t>(category)));
}

void GameEngine::SortHand()
{
    // Bubble sort by rank; equal ranks keep their order, suits play no part.
    for (int i = 2; i <= HandSize; ++i)
        for (int j = HandSize; j >= i; --j)
            if (CardRank(EvalHand[j - 1]) > CardRank(EvalHand[j]))
                std::swap(EvalHand[j - 1], EvalHand[j]);
}

void GameEngine::CountRanks()
{
    RankCount.Fill(0);
    for (const CardCode card : EvalHand)
        ++RankCount[CardRank(card)];

    LowPairs = 0;
    HighPairs = 0;
    HasThree = false;
    HasFour = false;
    for (int rank = 1; rank <= 13; ++rank) {
        switch (RankCount[rank]) {
        case 2:
            if (rank == Ace || rank > Ten)
                ++HighPairs;
            else
                ++LowPairs;
            break;
        case 3: HasThree = true; break;
        case 4: HasFour = true; break;
        default: break; // a count of five can only come from a card held twice
        }
    }
}

bool GameEngine::IsJacksOrBetter() const { return HighPairs == 1; }

bool GameEngine::IsTwoPair() const
{
    return LowPairs == 2 || HighPairs == 2 || (LowPairs == 1 && HighPairs == 1);
}

bool GameEngine::IsStraight()
{
    AceHighStraight = false;
    const int r1 = CardRank(EvalHand[1]);
    const int r2 = CardRank(EvalHand[2]);
    const int r3 = CardRank(EvalHand[3]);
    const int r4 = CardRank(EvalHand[4]);
    const int r5 = CardRank(EvalHand[5]);
    if (r5 - r4 != 1 || r4 - r3 != 1 || r3 - r2 != 1)
        return false;
    if (r2 - r1 == 1)
        return true;
    if (r2 == Ten && r1 == Ace) { // sorted with the ace first: ten to ace
        AceHighStraight = true;
        return true;
    }
    return false;
}

bool GameEngine::IsFlush() const
{
    const int suit = CardSuitNo(EvalHand[1]);
    for (int k = 2; k <= HandSize; ++k)
        if (CardSuitNo(EvalHand[k]) != suit)
            return false;
    return true;
}

bool GameEngine::IsFullHouse() const { return HasThree && (HighPairs == 1 || LowPairs == 1); }

bool GameEngine::IsStraightFlush() { return IsStraight() && IsFlush(); }

bool GameEngine::IsRoyalFlush() { return IsStraight() && IsFlush() && AceHighStraight; }

int GameEngine::EvaluateHand()
{
    SortHand();
    CountRanks();
    Payout = 0;
    int category = 0;
    // From the lowest-paying hand to the highest: every hit overwrites the one before,
    // so the best category whose test holds wins.
    const auto pay = [&](bool holds, int lineCategory) {
        if (holds) {
            category = lineCategory;
            Payout = SaturatingMath::Multiply(Bet, PayMultiplier(lineCategory));
        }
    };
    pay(IsJacksOrBetter(), 9);
    pay(IsTwoPair(), 8);
    pay(HasThree, 7);
    pay(IsStraight(), 6);
    pay(IsFlush(), 5);
    pay(IsFullHouse(), 4);
    pay(HasFour, 3);
    pay(IsStraightFlush(), 2);
    pay(IsRoyalFlush(), 1);
    return category;
}

int GameEngine::HandCategory(const OneBasedArray<CardCode, HandSize>& hand)
{
    // The evaluator works on an engine's EvalHand and counts: one engine of its own per
    // thread, which shows nothing and never deals, serves every call.
    thread_local NullTable table;
    thread_local TickingClock clock(0);
    thread_local MersenneRandom random;
    thread_local GameEngine evaluator(table, clock, random);
    evaluator.EvalHand = hand;
    return evaluator.EvaluateHand();
}

void GameEngine::ShowHandResult()
{
    ClearPayTable();
    const int category = EvaluateHand();
    if (category > 0)
        table_.SetPayRowColour(category, clYellow);
}
