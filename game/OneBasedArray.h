// A fixed-size array indexed from 1, as the game counts slots, ranks and deck positions.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, int Size>
class OneBasedArray {
public:
    constexpr T& operator[](int index)
    {
        // Checked before the subtraction, because index 0 would wrap to a huge std::size_t. With
        // NDEBUG defined the check is gone, and callers must keep to 1..Size themselves.
        assert(index >= 1 && index <= Size);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    constexpr const T& operator[](int index) const
    {
        assert(index >= 1 && index <= Size);
        return items_[static_cast<std::size_t>(index - 1)];
    }
    constexpr void Fill(const T& value) { items_.fill(value); }
    static constexpr int Count() { return Size; }

    // Iteration starts at the item of index 1 and carries no index.
    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }
    friend constexpr bool operator==(const OneBasedArray&, const OneBasedArray&) = default;

private:
    // Value-initialized, so numbers start at 0; index k is stored at k - 1.
    std::array<T, Size> items_{};
};
