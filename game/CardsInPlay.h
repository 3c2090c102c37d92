// The cards one dealing operation has already put on the table. A dealer passes over
// these, so that no hand ever holds the same card twice.
#pragma once

#include <bitset>
#include <cstdint>

class CardsInPlay {
public:
    void Add(std::int32_t code) { cards_.set(static_cast<std::size_t>(code)); }
    bool Contains(std::int32_t code) const { return cards_.test(static_cast<std::size_t>(code)); }

private:
    std::bitset<55> cards_; // indexed by card code 1..53
};
