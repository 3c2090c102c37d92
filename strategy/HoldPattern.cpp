#include "HoldPattern.h"

#include "game/CardCode.h"
#include "game/HandKinds.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Strategy {

namespace {

constexpr RankSet RoyalRanks = RankBit(1) | RankBit(10) | RankBit(11) | RankBit(12) | RankBit(13);

// What one hold of a deal is, in full; the patterns it fits leave parts of it out.
struct HoldFacts {
    int wildsDealt = 0;
    int wildsHeld = 0;
    int naturals = 0;
    std::array<int, HandSize> rank{}; // of the held natural cards
    std::array<int, HandSize> suit{};
    RankSet ranks = 0;
    bool distinctRanks = true;
    bool suited = true;     // the held natural cards share a suit
    bool suitThrown = false; // and a discarded natural card has it too
    bool straightThrown = false; // a discarded natural card fits a window with the held ones
    int highCards = 0;
    int windows = 0;        // five-rank windows that hold every natural rank
    int gaps = 0;
    bool consecutive = false; // the natural ranks follow on, in some window
    int lowest = 0;         // the lowest natural rank in the window that holds them tightest
    int Cards() const { return naturals + wildsHeld; }
};

HoldFacts FactsOf(const ChartRules& rules, const DealtHand& deal, unsigned slotMask)
{
    HoldFacts facts;
    std::array<int, 13> perRank{};
    int heldSuit = -1;
    for (int slot = 0; slot < HandSize; ++slot) {
        const CardCode card = deal[std::size_t(slot)];
        const bool held = (slotMask >> slot) & 1u;
        const bool wild = IsWild(card, rules.wild);
        facts.wildsDealt += wild;
        if (wild) {
            facts.wildsHeld += held;
            continue;
        }
        if (!held)
            continue;
        const int rank = CardRank(card);
        const int suit = CardSuitNo(card);
        facts.rank[std::size_t(facts.naturals)] = rank;
        facts.suit[std::size_t(facts.naturals)] = suit;
        ++facts.naturals;
        if (perRank[std::size_t(rank - 1)]++ > 0)
            facts.distinctRanks = false;
        facts.ranks |= RankBit(rank);
        facts.highCards += (rules.highRanks & RankBit(rank)) != 0;
        if (heldSuit < 0)
            heldSuit = suit;
        else if (heldSuit != suit)
            facts.suited = false;
    }
    if (facts.suited && heldSuit >= 0)
        for (int slot = 0; slot < HandSize; ++slot) {
            const CardCode card = deal[std::size_t(slot)];
            if (!((slotMask >> slot) & 1u) && !IsWild(card, rules.wild)
                && CardSuitNo(card) == heldSuit)
                facts.suitThrown = true;
        }
    // Straights: the ace stands below the 2 and above the king.
    int fewestGaps = HandSize;
    for (int low = 1; low <= 10; ++low) {
        int top = 0, bottom = 99;
        bool fits = true;
        for (int i = 0; i < facts.naturals && fits; ++i) {
            int value = facts.rank[std::size_t(i)];
            if (value == 1 && low + 4 >= 14)
                value = 14;
            fits = value >= low && value <= low + 4;
            top = std::max(top, value);
            bottom = std::min(bottom, value);
        }
        if (!fits)
            continue;
        ++facts.windows;
        if (facts.naturals > 0 && top - bottom + 1 - facts.naturals < fewestGaps) {
            fewestGaps = top - bottom + 1 - facts.naturals;
            facts.lowest = bottom;
        }
    }
    facts.consecutive = facts.naturals >= 2 && fewestGaps == 0;
    if (facts.windows > 0 && facts.distinctRanks)
        for (int slot = 0; slot < HandSize && !facts.straightThrown; ++slot) {
            const CardCode card = deal[std::size_t(slot)];
            if (((slotMask >> slot) & 1u) || IsWild(card, rules.wild)
                || (facts.ranks & RankBit(CardRank(card))))
                continue;
            const int rank = CardRank(card);
            for (int low = 1; low <= 10 && !facts.straightThrown; ++low) {
                const auto inWindow = [&](int r) {
                    const int value = (r == 1 && low + 4 >= 14) ? 14 : r;
                    return value >= low && value <= low + 4;
                };
                bool fits = inWindow(rank);
                for (int i = 0; i < facts.naturals && fits; ++i)
                    fits = inWindow(facts.rank[std::size_t(i)]);
                facts.straightThrown = fits;
            }
        }
    facts.gaps = facts.naturals == 0 ? 0 : std::max(0, fewestGaps - facts.wildsHeld);
    return facts;
}

HoldPattern Base(HoldShape shape, const HoldFacts& facts, const ChartRules& rules)
{
    HoldPattern pattern;
    pattern.shape = shape;
    pattern.wilds = rules.wild == WildCards::None ? HoldPattern::Any : std::int8_t(facts.wildsDealt);
    pattern.cards = std::int8_t(facts.Cards());
    return pattern;
}

void AddKind(const ChartRules& rules, const HoldFacts& facts, std::vector<HoldPattern>& into)
{
    HoldPattern pattern = Base(HoldShape::Kind, facts, rules);
    into.push_back(pattern);
    const RankSet rank = facts.ranks;
    if (pattern.cards == 2 && rules.highRanks != 0) {
        const bool high = rules.highRanks & rank;
        pattern.ranks = high ? rules.highRanks : RankSet(AllRanks & ~rules.highRanks);
        into.push_back(pattern);
    }
    if (pattern.cards >= 3 && rules.bonusFours && !(rank & RankBit(1))) {
        pattern.ranks = (rank & LowFourRanks) ? LowFourRanks : HighFourRanks;
        into.push_back(pattern);
    }
    // A rank of its own where ranks pay differently: the high pairs, the bonus fours.
    if (pattern.cards <= 4 && (rules.bonusFours || (pattern.cards == 2 && rules.highRanks != 0))) {
        pattern.ranks = rank;
        into.push_back(pattern);
    }
}

void AddDraws(const ChartRules& rules, const HoldFacts& facts, std::vector<HoldPattern>& into)
{
    const int cards = facts.Cards();
    const auto highs = std::int8_t(facts.highCards);
    const auto thrown = std::int8_t(facts.suitThrown);
    const bool royal = facts.suited && (facts.ranks & ~RoyalRanks) == 0;
    if (facts.suited && royal && cards >= 2) {
        HoldPattern pattern = Base(HoldShape::RoyalDraw, facts, rules);
        into.push_back(pattern);
        pattern.suitThrown = thrown;
        into.push_back(pattern);
        pattern.suitThrown = HoldPattern::Any;
        pattern.highCards = highs;
        // Suited high cards alone are the high cards' own line.
        if (rules.highRanks != 0 && (facts.wildsHeld > 0 || facts.highCards < cards))
            into.push_back(pattern);
        // Ace and 10 are the draw's two ends: such a draw makes fewer straights.
        if (facts.wildsHeld == 0 && cards == 3 && (facts.ranks & RankBit(1)) && (facts.ranks & RankBit(10))) {
            HoldPattern ends = Base(HoldShape::RoyalDraw, facts, rules);
            ends.aceAndTen = true;
            into.push_back(ends);
            ends.suitThrown = thrown;
            into.push_back(ends);
        }
        if (facts.wildsHeld == 0 && cards <= 3) {
            pattern.highCards = HoldPattern::Any;
            pattern.ranks = facts.ranks;
            into.push_back(pattern);
            pattern.straightThrown = std::int8_t(facts.straightThrown);
            into.push_back(pattern);
            pattern.straightThrown = HoldPattern::Any;
            pattern.suitThrown = thrown;
            into.push_back(pattern);
        }
    }
    if (facts.suited && facts.windows > 0 && cards >= 2) {
        HoldPattern pattern = Base(HoldShape::StraightFlushDraw, facts, rules);
        into.push_back(pattern);
        if (cards == 4) {
            pattern.outside = std::int8_t(facts.windows > 1);
            into.push_back(pattern);
            pattern.outside = HoldPattern::Any;
        }
        pattern.gaps = std::int8_t(facts.gaps);
        into.push_back(pattern);
        pattern.gaps = HoldPattern::Any;
        if (rules.highRanks != 0) {
            pattern.highCards = highs;
            into.push_back(pattern);
            pattern.gaps = std::int8_t(facts.gaps);
            into.push_back(pattern);
            pattern.gaps = HoldPattern::Any;
            pattern.highCards = HoldPattern::Any;
            if (facts.highCards >= facts.gaps) {
                pattern.highsCoverGaps = true;
                into.push_back(pattern);
                pattern.highsCoverGaps = false;
            }
        }
        // With wild cards, low straight flushes have fewer ways to be made: a floor on the
        // lowest card. Without them, the high cards and gaps tell the draws apart.
        if (facts.naturals >= 2
            && (rules.wild != WildCards::None || (cards == 3 && facts.highCards == 0)))
            for (const bool inARow : {false, true}) {
                if (inARow && !facts.consecutive)
                    continue;
                pattern.consecutive = inARow ? 1 : HoldPattern::Any;
                pattern.lowest = 0;
                if (inARow)
                    into.push_back(pattern);
                for (int floor = 3; floor <= std::min(facts.lowest, 10); ++floor) {
                    pattern.lowest = std::int8_t(floor);
                    into.push_back(pattern);
                }
            }
    }
    if (facts.suited && cards >= 3) {
        HoldPattern pattern = Base(HoldShape::FlushDraw, facts, rules);
        into.push_back(pattern);
        if (rules.highRanks != 0) {
            pattern.highCards = highs;
            into.push_back(pattern);
        }
    }
    if (facts.windows > 0 && cards >= 3) {
        HoldPattern pattern = Base(HoldShape::StraightDraw, facts, rules);
        into.push_back(pattern);
        if (rules.highRanks != 0) {
            pattern.highCards = highs;
            into.push_back(pattern);
            pattern.highCards = HoldPattern::Any;
        }
        if (cards == 4) {
            pattern.outside = std::int8_t(facts.windows > 1);
            into.push_back(pattern);
            if (rules.highRanks != 0) {
                pattern.highCards = highs;
                into.push_back(pattern);
            }
        } else {
            pattern.gaps = std::int8_t(facts.gaps);
            into.push_back(pattern);
        }
        // With the deuces wild, a low straight draw may wait for a wild card alone (A-3-4-5
        // lacks only the 2): a floor on the lowest card tells it apart.
        if (rules.wild == WildCards::Deuces && facts.naturals >= 2) {
            HoldPattern floored = Base(HoldShape::StraightDraw, facts, rules);
            if (cards == 4)
                floored.outside = std::int8_t(facts.windows > 1);
            for (int floor = 3; floor <= std::min(facts.lowest, 10); ++floor) {
                floored.lowest = std::int8_t(floor);
                into.push_back(floored);
            }
        }
    }
    if (facts.wildsHeld == 0 && facts.naturals <= 4 && rules.highRanks != 0
        && facts.highCards == facts.naturals) {
        HoldPattern pattern = Base(HoldShape::HighCards, facts, rules);
        into.push_back(pattern);
        if (facts.naturals >= 2) {
            pattern.suited = std::int8_t(facts.suited);
            into.push_back(pattern);
        }
        // Suited cards by name are the royal flush's lines.
        if (facts.naturals == 1 || !facts.suited) {
            pattern.ranks = facts.ranks;
            into.push_back(pattern);
            pattern.straightThrown = std::int8_t(facts.straightThrown);
            into.push_back(pattern);
            pattern.straightThrown = HoldPattern::Any;
        }
        if (facts.naturals == 1) {
            pattern.suitThrown = thrown;
            into.push_back(pattern);
        }
    }
}

// Whether a pay row's hand takes all five cards: a chart keeps all five only for those.
bool IsFiveCardHand(const PayTable& payTable, int row)
{
    if (row <= 0)
        return false;
    switch (payTable.kind[std::size_t(row)]) {
    case HandKind::ThreeOfAKind:
    case HandKind::TwoPair:
    case HandKind::JacksOrBetter:
    case HandKind::KingsOrBetter:
        return false;
    default:
        return true;
    }
}

// The cards of a deal that make its paying hand: all five for a hand of five cards, else
// the wild cards and the natural cards that share a rank; none when nothing pairs.
unsigned MadeCards(const ChartRules& rules, const DealtHand& deal, int category)
{
    if (IsFiveCardHand(rules.payTable, category))
        return (1u << HandSize) - 1;
    std::array<int, 14> perRank{};
    for (const CardCode card : deal)
        if (!IsWild(card, rules.wild))
            ++perRank[std::size_t(CardRank(card))];
    unsigned made = 0, pairs = 0;
    for (int slot = 0; slot < HandSize; ++slot) {
        const CardCode card = deal[std::size_t(slot)];
        if (IsWild(card, rules.wild)) {
            made |= 1u << slot;
        } else if (perRank[std::size_t(CardRank(card))] >= 2) {
            made |= 1u << slot;
            pairs |= 1u << slot;
        }
    }
    return pairs == 0 ? 0 : made;
}

} // namespace

ChartRules::ChartRules(const PayTable& table) : payTable(table), wild(table.wild)
{
    const HandKind lowest = table.kind[std::size_t(table.Rows())];
    if (lowest == HandKind::JacksOrBetter)
        highRanks = RankBit(1) | RankBit(11) | RankBit(12) | RankBit(13);
    else if (lowest == HandKind::KingsOrBetter)
        highRanks = RankBit(1) | RankBit(13);
    for (int row = 1; row <= table.Rows(); ++row)
        bonusFours = bonusFours || table.kind[std::size_t(row)] == HandKind::FourLow;
}

void AddPatternsOfHold(const ChartRules& rules, const DealtHand& deal, unsigned slotMask,
                       int category, std::vector<HoldPattern>& into)
{
    const HoldFacts facts = FactsOf(rules, deal, slotMask);
    if (facts.wildsHeld < facts.wildsDealt || facts.Cards() == 0)
        return;
    if (category > 0 && slotMask == MadeCards(rules, deal, category)) {
        // "Three of a kind or better": the made hand of any row from this one up.
        HoldPattern pattern = Base(HoldShape::Made, facts, rules);
        pattern.cards = HoldPattern::Any;
        pattern.orBetter = true;
        for (int row = category; row <= rules.payTable.Rows(); ++row)
            if (!IsFiveCardHand(rules.payTable, row)) {
                pattern.row = std::int8_t(row);
                into.push_back(pattern);
            }
    }
    if (facts.Cards() == HandSize) {
        if (!IsFiveCardHand(rules.payTable, category))
            return;
        HoldPattern pattern = Base(HoldShape::Pat, facts, rules);
        pattern.row = std::int8_t(category);
        into.push_back(pattern);
        pattern.orBetter = true;
        for (int row = std::max(2, category);
             row <= rules.payTable.Rows() && IsFiveCardHand(rules.payTable, row); ++row) {
            pattern.row = std::int8_t(row);
            into.push_back(pattern);
        }
        return;
    }
    if (facts.naturals == 0) {
        into.push_back(Base(HoldShape::WildOnly, facts, rules));
        return;
    }
    if (facts.naturals >= 2 && std::popcount(facts.ranks) == 1) {
        AddKind(rules, facts, into);
        return;
    }
    if (facts.naturals == 4 && facts.wildsHeld == 0 && std::popcount(facts.ranks) == 2
        && !facts.distinctRanks) {
        bool twoPair = true;
        for (int i = 0; i < 4; ++i)
            twoPair = twoPair
                && std::count(facts.rank.begin(), facts.rank.begin() + 4, facts.rank[std::size_t(i)]) == 2;
        if (twoPair)
            into.push_back(Base(HoldShape::TwoPair, facts, rules));
        return;
    }
    if (facts.distinctRanks)
        AddDraws(rules, facts, into);
}

bool HoldFits(const ChartRules& rules, const DealtHand& deal, unsigned slotMask, int category,
              const HoldPattern& pattern)
{
    std::vector<HoldPattern> patterns;
    AddPatternsOfHold(rules, deal, slotMask, category, patterns);
    return std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
}

std::uint64_t HoldPattern::Key() const
{
    std::uint64_t key = 0;
    int at = 0;
    const auto put = [&](std::uint64_t value, int bits) {
        key |= (value & ((1ull << bits) - 1)) << at;
        at += bits;
    };
    put(std::uint64_t(shape), 4);
    put(std::uint64_t(wilds + 1), 3);
    put(std::uint64_t(cards + 1), 3);
    put(std::uint64_t(row + 1), 5);
    put(orBetter, 1);
    put(ranks, 13);
    put(std::uint64_t(highCards + 1), 3);
    put(std::uint64_t(gaps + 1), 3);
    put(highsCoverGaps, 1);
    put(std::uint64_t(outside + 1), 2);
    put(std::uint64_t(suited + 1), 2);
    put(std::uint64_t(suitThrown + 1), 2);
    put(std::uint64_t(consecutive + 1), 2);
    put(std::uint64_t(straightThrown + 1), 2);
    put(std::uint64_t(lowest), 4);
    return key;
}

HoldPattern HoldPattern::FromKey(std::uint64_t key)
{
    const auto take = [&](int bits) {
        const auto value = key & ((1ull << bits) - 1);
        key >>= bits;
        return value;
    };
    HoldPattern pattern;
    pattern.shape = HoldShape(take(4));
    pattern.wilds = std::int8_t(int(take(3)) - 1);
    pattern.cards = std::int8_t(int(take(3)) - 1);
    pattern.row = std::int8_t(int(take(5)) - 1);
    pattern.orBetter = take(1) != 0;
    pattern.ranks = RankSet(take(13));
    pattern.highCards = std::int8_t(int(take(3)) - 1);
    pattern.gaps = std::int8_t(int(take(3)) - 1);
    pattern.highsCoverGaps = take(1) != 0;
    pattern.outside = std::int8_t(int(take(2)) - 1);
    pattern.suited = std::int8_t(int(take(2)) - 1);
    pattern.suitThrown = std::int8_t(int(take(2)) - 1);
    pattern.consecutive = std::int8_t(int(take(2)) - 1);
    pattern.straightThrown = std::int8_t(int(take(2)) - 1);
    pattern.lowest = std::int8_t(take(4));
    return pattern;
}

} // namespace Strategy
