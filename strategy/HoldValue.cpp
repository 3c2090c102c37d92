#include "HoldValue.h"

#include "Binomial.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace Strategy {

namespace {

constexpr unsigned AllSets = 1u << HandSize;

constexpr std::array<int, AllSets> SetSize = [] {
    std::array<int, AllSets> sizes{};
    for (unsigned set = 0; set < AllSets; ++set)
        sizes[set] = std::popcount(set);
    return sizes;
}();

// The draws after holding `held` cards: the cards not dealt choose the rest.
constexpr std::int64_t Draws(int deckCards, int held)
{
    return Choose(deckCards - HandSize, HandSize - held);
}

// Whether one hold beats another: the higher expected payout, compared exactly by cross
// products (at most about 1.7e12 * 1.7e6), then fewer cards, then the lower slots. Draws
// of either hold come from the same deck, so the draws' ratio is all that counts.
bool Beats(std::int64_t payoutA, std::int64_t drawsA, int heldA, unsigned slotsA,
           std::int64_t payoutB, std::int64_t drawsB, int heldB, unsigned slotsB)
{
    const std::int64_t left = payoutA * drawsB;
    const std::int64_t right = payoutB * drawsA;
    if (left != right)
        return left > right;
    if (heldA != heldB)
        return heldA < heldB;
    const unsigned differ = slotsA ^ slotsB;
    return differ != 0 && (slotsA & (1u << std::countr_zero(differ)));
}

// The 32 sets of a deal's cards, as bit masks over the cards in ascending strategy index:
// each set's slots and its key in DrawCounts. Each set is built from the set without its
// highest card, since this runs for every deal of a pay table.
struct DealSets {
    std::array<unsigned, AllSets> slotMask{}; // bit s - 1: slot s
    std::array<std::int32_t, AllSets> key{};
    int deckCards = DeckSize;
    std::int64_t DrawsOf(unsigned set) const { return Draws(deckCards, SetSize[set]); }
};

DealSets SetsOf(const DrawCounts& counts, const DealtHand& hand)
{
    DealSets sets;
    sets.deckCards = counts.DeckCards();
    auto& slotMask = sets.slotMask;
    auto& key = sets.key;
    std::array<int, HandSize> index{};
    for (std::size_t i = 0; i < HandSize; ++i)
        index[i] = CardIndexOf(hand[i]);
    std::array<int, HandSize> slotOf{}; // 0-based, by position in ascending order
    std::iota(slotOf.begin(), slotOf.end(), 0);
    std::sort(slotOf.begin(), slotOf.end(),
              [&](int x, int y) { return index[std::size_t(x)] < index[std::size_t(y)]; });
    std::array<int, HandSize> sorted{};
    for (std::size_t i = 0; i < HandSize; ++i)
        sorted[i] = index[std::size_t(slotOf[i])];

    for (unsigned set = 1; set < AllSets; ++set) {
        const int highest = std::bit_width(set) - 1;
        const unsigned rest = set & ~(1u << highest);
        slotMask[set] = slotMask[rest] | (1u << slotOf[std::size_t(highest)]);
        key[set] = SetSize[set] == HandSize
            ? counts.SetKey(sorted.data(), HandSize)
            : std::int32_t(key[rest] + Choose(sorted[std::size_t(highest)], SetSize[set]));
    }
    return sets;
}

// The hold of one set, not valued yet.
HoldValue HoldOf(const DealSets& sets, unsigned set)
{
    HoldValue hold;
    hold.slotMask = sets.slotMask[set];
    hold.held = SetSize[set];
    hold.draws = sets.DrawsOf(set);
    return hold;
}

// The draws after holding a set K end in the hands that contain K and none of the
// discards: by inclusion and exclusion, the hands containing K, less those containing K
// and one discard, plus those containing K and two, and so on. Done for all sets at once,
// one card at a time, on values that add up over hands (counts or payouts).
template <typename Value, typename Subtract>
void KeepOnlyHandsWithoutDiscards(std::array<Value, AllSets>& values, Subtract subtract)
{
    for (unsigned card = 1; card < AllSets; card <<= 1)
        for (unsigned base = 0; base < AllSets; base += 2 * card)
            for (unsigned set = base; set < base + card; ++set)
                subtract(values[set], values[set | card]);
}

// The final hands of one hold, by the same rule for that set alone.
CategoryCounts FinalHands(const DrawCounts& counts, const DealSets& sets, unsigned held)
{
    CategoryCounts hands{};
    const unsigned discards = (AllSets - 1) & ~held;
    for (unsigned extra = discards;; extra = (extra - 1) & discards) {
        const unsigned set = held | extra;
        counts.AddSet(SetSize[set], sets.key[set], SetSize[extra] % 2 ? -1 : 1, hands);
        if (extra == 0)
            break;
    }
    return hands;
}

} // namespace

bool IsBetterHold(const HoldValue& a, const HoldValue& b)
{
    return Beats(a.totalPayout, a.draws, a.held, a.slotMask, b.totalPayout, b.draws, b.held,
                 b.slotMask);
}

std::array<HoldValue, 32> ValueHolds(const DrawCounts& counts, const PayTable& payTable,
                                     const DealtHand& hand)
{
    const DealSets sets = SetsOf(counts, hand);
    std::array<CategoryCounts, AllSets> hands{};
    for (unsigned set = 0; set < AllSets; ++set)
        hands[set] = counts.OfSet(SetSize[set], sets.key[set]);
    KeepOnlyHandsWithoutDiscards(hands, [](CategoryCounts& into, const CategoryCounts& less) {
        for (std::size_t category = 0; category < Categories; ++category)
            into[category] -= less[category]; // past the game's categories, 0 - 0
    });

    std::array<HoldValue, AllSets> holds{};
    for (unsigned set = 0; set < AllSets; ++set) {
        holds[set] = HoldOf(sets, set);
        holds[set].finalHands = hands[set];
        for (std::size_t category = 0; category < Categories; ++category)
            holds[set].totalPayout += hands[set][category] * payTable.multiplier[category];
    }
    std::sort(holds.begin(), holds.end(), IsBetterHold);
    return holds;
}

namespace {

// The payouts of all 32 holds of a deal, by set.
std::array<std::int64_t, AllSets> PayoutsOfHolds(const PayoutSums& sums, const DealSets& sets)
{
    std::array<std::int64_t, AllSets> payouts{};
    for (unsigned set = 0; set < AllSets; ++set)
        payouts[set] = sums.OfSet(SetSize[set], sets.key[set]);
    KeepOnlyHandsWithoutDiscards(payouts, [](std::int64_t& into, std::int64_t less) { into -= less; });
    return payouts;
}

HoldValue ValueOf(const PayoutSums& sums, const DealSets& sets,
                  const std::array<std::int64_t, AllSets>& payouts, unsigned set)
{
    HoldValue hold = HoldOf(sets, set);
    hold.totalPayout = payouts[set];
    hold.finalHands = FinalHands(sums.Counts(), sets, set);
    return hold;
}

} // namespace

HoldValue BestHold(const PayoutSums& sums, const DealtHand& hand)
{
    // Choose on payouts alone, then count the final hands of the chosen hold.
    const DealSets sets = SetsOf(sums.Counts(), hand);
    const std::array<std::int64_t, AllSets> payouts = PayoutsOfHolds(sums, sets);
    unsigned bestSet = 0;
    for (unsigned set = 1; set < AllSets; ++set)
        if (Beats(payouts[set], sets.DrawsOf(set), SetSize[set], sets.slotMask[set],
                  payouts[bestSet], sets.DrawsOf(bestSet), SetSize[bestSet],
                  sets.slotMask[bestSet]))
            bestSet = set;
    return ValueOf(sums, sets, payouts, bestSet);
}

std::array<HoldValue, 32> HoldPayouts(const PayoutSums& sums, const DealtHand& hand)
{
    const DealSets sets = SetsOf(sums.Counts(), hand);
    const std::array<std::int64_t, AllSets> payouts = PayoutsOfHolds(sums, sets);
    std::array<HoldValue, AllSets> holds{};
    for (unsigned set = 0; set < AllSets; ++set) {
        holds[set] = HoldOf(sets, set);
        holds[set].totalPayout = payouts[set];
    }
    return holds;
}

HoldValue ValueHold(const PayoutSums& sums, const DealtHand& hand, unsigned slotMask)
{
    const DealSets sets = SetsOf(sums.Counts(), hand);
    const std::array<std::int64_t, AllSets> payouts = PayoutsOfHolds(sums, sets);
    unsigned set = 0;
    while (sets.slotMask[set] != (slotMask & (AllSets - 1)))
        ++set;
    return ValueOf(sums, sets, payouts, set);
}

bool IsWorthLess(const HoldValue& hold, const HoldValue& other)
{
    return hold.totalPayout * other.draws < other.totalPayout * hold.draws;
}

} // namespace Strategy
