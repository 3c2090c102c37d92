// The deck: its order, the place the next card is taken from, and the dealing rule.
#pragma once

#include "CardCode.h"
#include "CardsInPlay.h"
#include "OneBasedArray.h"
#include "Randomness.h"

#include <cstdint>

class Deck {
public:
    static constexpr int ShuffleExchanges = 10000;

    // Keeps references: the clock and the random source must outlive the deck.
    Deck(Clock& clock, RandomSource& random);

    // The 52 codes in order. Before the first fill the deck holds no cards (every code 0).
    void Fill();
    // Exchanges positions drawn from the random source, re-seeded from the clock at every
    // shuffle; the place of the next card stays where it is.
    void Shuffle();
    // The dealing rule: takes the card at Position(), moves on one and reshuffles after
    // position 52. Cards in `inPlay` are passed over the same way; the card taken is added.
    CardCode Deal(CardsInPlay& inPlay);
    // Five cards by the dealing rule, none twice.
    HandCards DealHand();
    // Dealing starts again from position 1, the order kept (a new game).
    void BackToTop();

    const OneBasedArray<CardCode, DeckSize>& Cards() const { return cards_; }
    // 1..52: where the next card is taken from.
    std::int32_t Position() const { return position_; }

private:
    Clock& clock_;
    RandomSource& random_;
    OneBasedArray<CardCode, DeckSize> cards_{};
    std::int32_t position_ = 1;
};
