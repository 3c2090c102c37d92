#pragma once

#include "CardCode.h"

#include <array>
#include <cstddef>

namespace Strategy {

// Steps through the sets of `size` cards in colex order, so their index is the step count.
class ColexSets {
public:
    explicit ColexSets(int size) : size_(size)
    {
        for (int i = 0; i < size; ++i)
            cards_[std::size_t(i)] = i;
    }
    const int* Cards() const { return cards_.data(); }
    // False after the last set (at once for the one empty set).
    bool Next()
    {
        for (int i = 0; i < size_; ++i) {
            const int limit = i + 1 < size_ ? cards_[std::size_t(i) + 1] : DeckSize;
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
    std::array<int, 5> cards_{};
};

} // namespace Strategy
