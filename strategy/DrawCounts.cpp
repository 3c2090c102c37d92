#include "DrawCounts.h"

#include "Binomial.h"
#include "CardIndex.h"
#include "ColexSets.h"

#include <cassert>

namespace Strategy {

namespace {

constexpr std::size_t Width = Categories;

// Every hand whose highest card is `e`, taken in ascending cards a < b < c < d < e: each
// adds one to its category in the counts of its five sets of four cards. The lowest card
// runs innermost, where the sets that contain it lie next to each other in the table.
void CountHandsWithTopCard(const HandCategories& categories, int e, std::uint8_t* counts)
{
    const std::uint8_t* plain = categories.Plain();
    const std::uint8_t* flush = categories.Flush();
    const int suitE = SuitOf(e);
    for (int d = 3; d < e; ++d) {
        const int suitDE = SuitOf(d) == suitE ? suitE : -1;
        for (int c = 2; c < d; ++c) {
            const int suitCDE = SuitOf(c) == suitDE ? suitDE : -1;
            for (int b = 1; b < c; ++b) {
                const int suit = SuitOf(b) == suitCDE ? suitCDE : -1;
                const int key = HandCategories::RankTerm(RankOf(b), 1)
                    + HandCategories::RankTerm(RankOf(c), 2) + HandCategories::RankTerm(RankOf(d), 3)
                    + HandCategories::RankTerm(RankOf(e), 4);
                const std::int64_t bcde = Choose(b, 1) + Choose(c, 2) + Choose(d, 3) + Choose(e, 4);
                std::uint8_t* acde = counts + (Choose(c, 2) + Choose(d, 3) + Choose(e, 4)) * Width;
                std::uint8_t* abde = counts + (Choose(b, 2) + Choose(d, 3) + Choose(e, 4)) * Width;
                std::uint8_t* abce = counts + (Choose(b, 2) + Choose(c, 3) + Choose(e, 4)) * Width;
                std::uint8_t* abcd = counts + (Choose(b, 2) + Choose(c, 3) + Choose(d, 4)) * Width;
                std::array<int, Categories> withBCDE{};
                for (int a = 0; a < b; ++a) {
                    const bool isFlush = SuitOf(a) == suit;
                    const std::size_t category = (isFlush ? flush : plain)[key + RankOf(a)]; // RankTerm(r, 0) is r
                    const std::size_t at = std::size_t(a) * Width + category;
                    ++withBCDE[category];
                    ++acde[at];
                    ++abde[at];
                    ++abce[at];
                    ++abcd[at];
                }
                for (std::size_t category = 0; category < Width; ++category)
                    counts[std::size_t(bcde) * Width + category] += std::uint8_t(withBCDE[category]);
            }
        }
    }
}

} // namespace

DrawCounts::DrawCounts() : fourCards_(std::size_t(Choose(DeckSize, 4)) * Width)
{
    // One thread: a second one would need a table of its own to add up after, and on a
    // two-core machine that cost as much as it saved (the counting waits on memory).
    for (int e = 4; e < DeckSize; ++e)
        CountHandsWithTopCard(categories_, e, fourCards_.data());
    DeriveSmallerSets();
}

void DrawCounts::DeriveSmallerSets()
{
    // A hand containing a set of k cards contains 5 - k of its sets of k + 1 cards, so the
    // counts of a set are the sum over the sets one card larger, divided by 5 - k.
    for (int size = 3; size >= 0; --size) {
        std::vector<std::int32_t>& target = smaller_[std::size_t(size)];
        target.assign(std::size_t(Choose(DeckSize, size)) * Width, 0);
        const auto addLarger = [&](std::int64_t larger, std::int32_t* into) {
            const std::size_t at = std::size_t(larger) * Width;
            if (size == 3) {
                const std::uint8_t* hands = &fourCards_[at];
                for (std::size_t category = 0; category < Width; ++category)
                    into[category] += hands[category];
            } else {
                const std::int32_t* hands = &smaller_[std::size_t(size) + 1][at];
                for (std::size_t category = 0; category < Width; ++category)
                    into[category] += hands[category];
            }
        };
        ColexSets sets(size);
        std::size_t index = 0;
        do {
            const int* cards = sets.Cards();
            // The larger set with a card x between cards[p - 1] and cards[p]: the cards
            // below x keep their places in the index, those above move up one.
            std::array<std::int64_t, 5> below{}, above{};
            for (int p = 1; p <= size; ++p)
                below[std::size_t(p)] = below[std::size_t(p) - 1] + Choose(cards[p - 1], p);
            for (int p = size - 1; p >= 0; --p)
                above[std::size_t(p)] = above[std::size_t(p) + 1] + Choose(cards[p], p + 2);
            std::int32_t* into = &target[index * Width];
            for (int p = 0; p <= size; ++p) {
                const int from = p == 0 ? 0 : cards[p - 1] + 1;
                const int to = p == size ? DeckSize : cards[p];
                const std::int64_t around = below[std::size_t(p)] + above[std::size_t(p)];
                for (int x = from; x < to; ++x)
                    addLarger(around + Choose(x, p + 1), into);
            }
            for (std::size_t category = 0; category < Width; ++category) {
                assert(into[category] % (5 - size) == 0);
                into[category] /= 5 - size;
            }
            ++index;
        } while (sets.Next());
    }
}

CategoryCounts DrawCounts::OfSet(int count, std::int32_t index) const
{
    CategoryCounts counts{};
    if (count == HandSize) {
        ++counts[std::size_t(index)];
        return counts;
    }
    const std::size_t at = std::size_t(index) * Width;
    for (std::size_t category = 0; category < Width; ++category)
        counts[category] = count == 4 ? fourCards_[at + category]
                                      : smaller_[std::size_t(count)][at + category];
    return counts;
}

std::int32_t DrawCounts::SetKey(const int* sorted, int count) const
{
    return count == HandSize ? categories_.OfSortedCards(sorted) : SubsetIndex(sorted, count);
}

} // namespace Strategy
