// For every set of up to four cards: how many five-card hands of each category contain it.
// With these counts, the draws that follow any hold come out of a few lookups (see
// HoldValue.h), instead of playing out up to 1,533,939 draws per hold.
#pragma once

#include "CardIndex.h"
#include "HandCategories.h"
#include "PayTable.h"
#include "ZeroedTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Strategy {

// Final hands by category, as the pay table counts them.
constexpr int Categories = PayTable::Categories;

using CategoryCounts = std::array<std::int64_t, Categories>;

class DrawCounts {
public:
    // Goes once through all 2,598,960 hands.
    DrawCounts();

    const HandCategories& Categories() const { return categories_; }

    // Hands containing a set of `count` cards (0..5), by category. The set is known by its
    // colex index (see Binomial.h), except a set of five, known by its own category.
    CategoryCounts OfSet(int count, std::int32_t index) const;
    // The key OfSet takes for the cards sorted[0] < ... < sorted[count - 1].
    std::int32_t SetKey(const int* sorted, int count) const;

private:
    void DeriveSmallerSets();

    HandCategories categories_;
    // Sets of four cards hold at most 48 hands, so a byte per category does; the smaller
    // sets are few.
    ZeroedTable<std::uint8_t> fourCards_;
    std::array<std::vector<std::int32_t>, 4> smaller_; // by set size 0..3
};

} // namespace Strategy
