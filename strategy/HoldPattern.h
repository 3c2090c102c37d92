// The words of a strategy chart: what a hold is, as a player reads it off the cards ("4 to
// a flush", "QJ suited", "Two deuces: 4 to a royal flush"). A hold fits several patterns,
// from the broad ("2 unsuited high cards") to the narrow ("KQ unsuited"); a chart is a
// ranked list of them, and a deal is held by the first one that any of its holds fits.
#pragma once

#include "HoldValue.h"
#include "game/PayTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Strategy {

enum class HoldShape : std::uint8_t {
    Pat,            // five cards that pay, by their pay row
    Kind,           // cards of one rank, wild cards added: a pair, three or four of a kind
    TwoPair,
    RoyalDraw,      // suited cards of 10 to ace, wild cards added
    StraightFlushDraw,
    FlushDraw,
    StraightDraw,
    HighCards,      // cards whose pair pays, and no others
    WildOnly,       // the wild cards alone
    Made,           // the cards that make the deal's paying hand: all five, or those that
                    // pair up with the wild cards, by the pay row they make
};

// Ranks as a set: bit 0 the ace .. bit 12 the king.
using RankSet = std::uint16_t;
constexpr RankSet RankBit(int rank) { return RankSet(1u << (rank - 1)); } // ace 1 .. king 13
constexpr RankSet AllRanks = 0x1FFF;
// The bonus games' fours by rank: 2s-4s, 5s-Ks.
constexpr RankSet LowFourRanks = RankBit(2) | RankBit(3) | RankBit(4);
constexpr RankSet HighFourRanks = AllRanks & ~LowFourRanks & ~RankBit(1);

// A line of a chart. A field at Any matches every hold; the others must equal the hold's.
struct HoldPattern {
    static constexpr std::int8_t Any = -1;

    HoldShape shape = HoldShape::Pat;
    std::int8_t wilds = Any;      // wild cards dealt (and held): the line's group
    std::int8_t cards = Any;      // cards held, wild ones included
    std::int8_t row = Any;        // Pat: the pay row
    bool orBetter = false;        // Pat: this row or a higher one
    RankSet ranks = 0;            // Kind: the rank is one of these; draws: exactly these ranks
    std::int8_t highCards = Any;  // held cards whose pair pays
    std::int8_t gaps = Any;       // ranks missing inside the draw's span, after the wild cards
    bool highsCoverGaps = false;  // no more gaps than high cards
    std::int8_t outside = Any;    // straight draws: 1 completed at either end, 0 inside
    std::int8_t suited = Any;     // high cards: 1 of one suit, 0 not
    std::int8_t suitThrown = Any; // a discarded card has the held cards' suit: 1 yes, 0 no
    std::int8_t straightThrown = Any; // a discarded card would have fitted the held cards'
                                      // straight: 1 yes, 0 no
    bool aceAndTen = false;       // royal flush draws: holding the ace and the 10, the draw's
                                  // two ends
    std::int8_t consecutive = Any; // straight flush draws: the natural cards follow on, 1 yes
    std::int8_t lowest = 0;       // straight flush draws: the lowest natural card at least this
                                  // rank (3 .. 10), 0 any

    // One number per pattern, for maps and for data kept on disk.
    std::uint64_t Key() const;
    static HoldPattern FromKey(std::uint64_t key);
    friend bool operator==(const HoldPattern&, const HoldPattern&) = default;
};

// What the patterns need to know of a game.
struct ChartRules {
    explicit ChartRules(const PayTable& payTable);
    PayTable payTable;
    WildCards wild = WildCards::None;
    RankSet highRanks = 0;  // ranks whose pair pays
    bool bonusFours = false; // fours of a kind pay by rank (aces, 2s-4s, 5s-Ks)
};

// The patterns one hold of a deal fits, broad and narrow, added to `into`. None when the
// hold discards a wild card or is nothing a chart names (a pair with a kicker, say).
// `category` is the deal's pay row when all five are held.
void AddPatternsOfHold(const ChartRules& rules, const DealtHand& deal, unsigned slotMask,
                       int category, std::vector<HoldPattern>& into);

// Whether one hold of a deal fits `pattern`.
bool HoldFits(const ChartRules& rules, const DealtHand& deal, unsigned slotMask, int category,
              const HoldPattern& pattern);

} // namespace Strategy
