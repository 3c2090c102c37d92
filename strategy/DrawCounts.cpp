#include "DrawCounts.h"

#include "Binomial.h"
#include "CardIndex.h"
#include "ColexSets.h"

#include <cassert>

namespace Strategy {

// Every hand whose highest card is `e`, taken in ascending cards a < b < c < d < e: each
// adds one to its category in the counts of its five sets of four cards. The lowest card
// runs innermost, where the sets that contain it lie next to each other in the table.
void DrawCounts::CountHandsWithTopCard(int e)
{
    const std::uint8_t* plain = categories_.Plain();
    const std::uint8_t* flush = categories_.Flush();
    const std::size_t width = std::size_t(width_);
    std::uint8_t* counts = fourCards_.data();
    const int suitsE = categories_.SuitStep(HandCategories::NoSuitYet)[e];
    for (int d = 3; d < e; ++d) {
        const int suitsDE = categories_.SuitStep(suitsE)[d];
        for (int c = 2; c < d; ++c) {
            const int suitsCDE = categories_.SuitStep(suitsDE)[c];
            for (int b = 1; b < c; ++b) {
                // Whether card a keeps the five natural cards in one suit.
                const std::uint8_t* suitWithA =
                    categories_.SuitStep(categories_.SuitStep(suitsCDE)[b]);
                const int key = HandCategories::RankTerm(RankOf(b), 1)
                    + HandCategories::RankTerm(RankOf(c), 2) + HandCategories::RankTerm(RankOf(d), 3)
                    + HandCategories::RankTerm(RankOf(e), 4);
                const std::int64_t bcde = Choose(b, 1) + Choose(c, 2) + Choose(d, 3) + Choose(e, 4);
                std::uint8_t* acde = counts + std::size_t(Choose(c, 2) + Choose(d, 3) + Choose(e, 4)) * width;
                std::uint8_t* abde = counts + std::size_t(Choose(b, 2) + Choose(d, 3) + Choose(e, 4)) * width;
                std::uint8_t* abce = counts + std::size_t(Choose(b, 2) + Choose(c, 3) + Choose(e, 4)) * width;
                std::uint8_t* abcd = counts + std::size_t(Choose(b, 2) + Choose(c, 3) + Choose(d, 4)) * width;
                std::array<int, PayTable::MaxCategories> withBCDE{};
                for (int a = 0; a < b; ++a) {
                    const bool isFlush = suitWithA[a] != HandCategories::MixedSuits;
                    const std::size_t category = (isFlush ? flush : plain)[key + RankOf(a)]; // RankTerm(r, 0) is r
                    const std::size_t at = std::size_t(a) * width + category;
                    ++withBCDE[category];
                    ++acde[at];
                    ++abde[at];
                    ++abce[at];
                    ++abcd[at];
                }
                for (std::size_t category = 0; category < width; ++category)
                    counts[std::size_t(bcde) * width + category] += std::uint8_t(withBCDE[category]);
            }
        }
    }
}

DrawCounts::DrawCounts(const PayTable& rules)
    : deckCards_(rules.DeckCards()), width_(rules.Categories()), categories_(rules),
      fourCards_(std::size_t(Choose(deckCards_, 4)) * std::size_t(width_))
{
    // One thread: a second one would need a table of its own to add up after, and on a
    // two-core machine that cost as much as it saved (the counting waits on memory).
    for (int e = 4; e < deckCards_; ++e)
        CountHandsWithTopCard(e);
    DeriveSmallerSets();
}

void DrawCounts::DeriveSmallerSets()
{
    const std::size_t width = std::size_t(width_);
    // A hand containing a set of k cards contains 5 - k of its sets of k + 1 cards, so the
    // counts of a set are the sum over the sets one card larger, divided by 5 - k.
    for (int size = 3; size >= 0; --size) {
        std::vector<std::int32_t>& target = smaller_[std::size_t(size)];
        target.assign(std::size_t(Choose(deckCards_, size)) * width, 0);
        const auto addLarger = [&](std::int64_t larger, std::int32_t* into) {
            const std::size_t at = std::size_t(larger) * width;
            if (size == 3) {
                const std::uint8_t* hands = &fourCards_[at];
                for (std::size_t category = 0; category < width; ++category)
                    into[category] += hands[category];
            } else {
                const std::int32_t* hands = &smaller_[std::size_t(size) + 1][at];
                for (std::size_t category = 0; category < width; ++category)
                    into[category] += hands[category];
            }
        };
        ColexSets sets(size, deckCards_);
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
            std::int32_t* into = &target[index * width];
            for (int p = 0; p <= size; ++p) {
                const int from = p == 0 ? 0 : cards[p - 1] + 1;
                const int to = p == size ? deckCards_ : cards[p];
                const std::int64_t around = below[std::size_t(p)] + above[std::size_t(p)];
                for (int x = from; x < to; ++x)
                    addLarger(around + Choose(x, p + 1), into);
            }
            for (std::size_t category = 0; category < width; ++category) {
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
    const std::size_t width = std::size_t(width_);
    const std::size_t at = std::size_t(index) * width;
    for (std::size_t category = 0; category < width; ++category)
        counts[category] = count == 4 ? fourCards_[at + category]
                                      : smaller_[std::size_t(count)][at + category];
    return counts;
}

namespace {

// A row of counts times `sign`, added: with the width known to the compiler, the loop is
// unrolled, as it runs for each set of every deal's best hold.
template <std::size_t Width, typename Count>
void AddRow(const Count* hands, std::int64_t sign, CategoryCounts& into)
{
    for (std::size_t category = 0; category < Width; ++category)
        into[category] += sign * hands[category];
}

template <typename Count>
void AddRow(std::size_t width, const Count* hands, std::int64_t sign, CategoryCounts& into)
{
    switch (width) {
    case 10: AddRow<10>(hands, sign, into); break;
    case 11: AddRow<11>(hands, sign, into); break;
    case 12: AddRow<12>(hands, sign, into); break;
    case 14: AddRow<14>(hands, sign, into); break;
    default:
        for (std::size_t category = 0; category < width; ++category)
            into[category] += sign * hands[category];
    }
}

} // namespace

void DrawCounts::AddSet(int count, std::int32_t index, std::int64_t sign, CategoryCounts& into) const
{
    if (count == HandSize) {
        into[std::size_t(index)] += sign;
        return;
    }
    const std::size_t width = std::size_t(width_);
    const std::size_t at = std::size_t(index) * width;
    if (count == 4)
        AddRow(width, &fourCards_[at], sign, into);
    else
        AddRow(width, &smaller_[std::size_t(count)][at], sign, into);
}

std::int64_t DrawCounts::WeighSet(int count, std::int32_t index, const std::int64_t* weights) const
{
    if (count == HandSize)
        return weights[index];
    const std::size_t width = std::size_t(width_);
    const std::size_t at = std::size_t(index) * width;
    std::int64_t sum = 0;
    if (count == 4) {
        const std::uint8_t* hands = &fourCards_[at];
        for (std::size_t category = 0; category < width; ++category)
            sum += hands[category] * weights[category];
    } else {
        const std::int32_t* hands = &smaller_[std::size_t(count)][at];
        for (std::size_t category = 0; category < width; ++category)
            sum += hands[category] * weights[category];
    }
    return sum;
}

std::int32_t DrawCounts::SetKey(const int* sorted, int count) const
{
    return count == HandSize ? categories_.OfSortedCards(sorted) : SubsetIndex(sorted, count);
}

} // namespace Strategy
