// For every set of up to four cards: how many five-card hands of each category contain it.
// With these counts, the draws that follow any hold come out of a few lookups (see
// HoldValue.h), instead of playing out up to 1,533,939 draws per hold.
#pragma once

#include "CardIndex.h"
#include "HandCategories.h"
#include "ZeroedTable.h"
#include "game/PayTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Strategy {

// Final hands by category, as the pay table counts them; a game's categories past its
// last row stay 0.
constexpr int Categories = PayTable::MaxCategories;

using CategoryCounts = std::array<std::int64_t, Categories>;

class DrawCounts {
public:
    // Goes once through every hand of the game's deck (2,598,960; 2,869,685 with the
    // joker), scored by the game's rows: the multipliers play no part.
    explicit DrawCounts(const PayTable& rules = PayTable::Classic());

    const HandCategories& Categories() const { return categories_; }
    // 52, or 53 with the joker.
    int DeckCards() const { return deckCards_; }
    // The game's categories: its rows and category 0.
    int Width() const { return width_; }

    // Hands containing a set of `count` cards (0..5), by category. The set is known by its
    // colex index (see Binomial.h), except a set of five, known by its own category.
    CategoryCounts OfSet(int count, std::int32_t index) const;
    // The same counts, each times `sign`, added to `into`: without a copy, for the loops
    // that sum many sets.
    void AddSet(int count, std::int32_t index, std::int64_t sign, CategoryCounts& into) const;
    // The same counts weighed by `weights` (one per category) and summed.
    std::int64_t WeighSet(int count, std::int32_t index, const std::int64_t* weights) const;
    // The key OfSet takes for the cards sorted[0] < ... < sorted[count - 1].
    std::int32_t SetKey(const int* sorted, int count) const;

private:
    void CountHandsWithTopCard(int e);
    void DeriveSmallerSets();

    int deckCards_;
    int width_;
    HandCategories categories_;
    // Sets of four cards hold at most 49 hands, so a byte per category does; the smaller
    // sets are few.
    ZeroedTable<std::uint8_t> fourCards_;
    std::array<std::vector<std::int32_t>, 4> smaller_; // by set size 0..3
};

} // namespace Strategy
