// A game's pay rows, top row first, and the rules that decide which row a hand falls in:
// what each row's hand is, what it pays per unit staked, and the wild cards. A hand's
// category is its row, 1 for the top one; 0 is a hand that pays nothing. The evaluator,
// the captions, the analysis, the statistics and the simulator all take this one value.
#pragma once

#include "HandKind.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct PayTable {
    // At most fifteen pay rows, and category 0.
    static constexpr int MaxCategories = 16;
    // Multipliers are kept at most this large so that exact comparisons of expected
    // payouts stay within 64 bits, and a payout at any 32-bit stake within 64 bits too.
    static constexpr std::int64_t MaxMultiplier = 1'000'000;
    // A casino game's royal flush, per coin, below its full stake.
    static constexpr std::int64_t RoyalPerCoinBelowFullStake = 250;

    // Indexed by category; [0] is 0.
    std::array<std::int64_t, MaxCategories> multiplier{};
    // The hand of each row, the classic table's nine unless a game says otherwise. A hand
    // falls in the first row whose hand it makes, wild cards counted at their best.
    std::array<HandKind, MaxCategories> kind{
        HandKind::KingsOrBetter, HandKind::RoyalFlush, HandKind::StraightFlush,
        HandKind::FourOfAKind,   HandKind::FullHouse,  HandKind::Flush,
        HandKind::Straight,      HandKind::ThreeOfAKind, HandKind::TwoPair,
        HandKind::JacksOrBetter};
    int categories = 10; // the rows and category 0
    WildCards wild = WildCards::None;
    // A casino game's stake is 1 to this many coins, and its royal flush pays its full
    // multiplier only at this stake. 0: the classic game, where neither holds.
    std::int32_t fullStakeCoins = 0;

    // The game's own: 500, 200, 100, 50, 20, 10, 5, 3 and 2 to 1.
    static PayTable Classic();

    int Categories() const { return categories; }
    int Rows() const { return categories - 1; }
    // 52, or 53 with the joker.
    int DeckCards() const;
    // The classic table's nine hands and no wild card, whatever the multipliers.
    bool HasClassicRows() const;
    // What category pays per unit at `stake`: a casino royal flush below the full stake
    // pays less.
    std::int64_t MultiplierAt(int category, std::int32_t stake) const;
    // The table as it pays at `stake`: this one, or a casino table's with the royal flush
    // it pays below the full stake.
    PayTable AtStake(std::int32_t stake) const;

    // The row's hand, "Four aces"; "No win" for category 0.
    std::string_view RowName(int category) const;
    // A pay row's text: the hand's name and what it pays, "Royal flush - 500 : 1".
    std::string Caption(int category) const;

    friend bool operator==(const PayTable&, const PayTable&) = default;
};
