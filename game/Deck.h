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

    static constexpr int MaxCards = DeckSize + 1;

    // Keeps references: the clock and the random source must outlive the deck. `cards` is
    // 52, or 53 with the joker.
    Deck(Clock& clock, RandomSource& random, int cards = DeckSize);

    // 52 or 53: the codes the deck deals.
    int Size() const { return size_; }
    // Another game's deck, empty until the next fill; dealing starts again from the top.
    void Resize(int cards);

    // The codes in order. Before the first fill the deck holds no cards (every code 0).
    void Fill();
    // Exchanges positions drawn from the random source, re-seeded from the clock at every
    // shuffle; the place of the next card stays where it is.
    void Shuffle();
    // The dealing rule: takes the card at Position(), moves on one and reshuffles after
    // the last position. Cards in `inPlay` are passed over the same way; the card taken is added.
    CardCode Deal(CardsInPlay& inPlay);
    // Five cards by the dealing rule, none twice; the joker passed over if asked, as the
    // double-up plays with the 52 cards.
    HandCards DealHand(bool passOverJoker = false);
    // Dealing starts again from position 1, the order kept (a new game).
    void BackToTop();

    // Positions past Size() stay 0.
    const OneBasedArray<CardCode, MaxCards>& Cards() const { return cards_; }
    // 1..Size(): where the next card is taken from.
    std::int32_t Position() const { return position_; }

private:
    Clock& clock_;
    RandomSource& random_;
    int size_;
    OneBasedArray<CardCode, MaxCards> cards_{};
    std::int32_t position_ = 1;
};
