#pragma once

#include "game/CardCode.h"

#include <array>
#include <cstddef>

namespace Strategy {

// Steps through the sets of `size` cards of a deck in colex order, so their index is the
// step count.
class ColexSets {
public:
    explicit ColexSets(int size, int deckCards = DeckSize) : size_(size), deckCards_(deckCards)
    {
        for (int i = 0; i < size; ++i)
            cards_[std::size_t(i)] = i;
    }
    const int* Cards() const { return cards_.data(); }
    // False after the last set (at once for the one empty set).
    bool Next()
    {
        for (int i = 0; i < size_; ++i) {
            const int limit = i + 1 < size_ ? cards_[std::size_t(i) + 1] : deckCards_;
            if (cards_[std::size_t(i)] + 1 < limit) {
                ++cards_[std::size_t(i)];
                for (int j = 0; j < i; ++j)
                    cards_[std::size_t(j)] = j;
                return true;
            }
        }
        return false;
    }

private:
    int size_;
    int deckCards_;
    std::array<int, 5> cards_{};
};

} // namespace Strategy
