#include "Deck.h"

#include <algorithm>
#include <cassert>
#include <array>
#include <span>
#include <utility>

Deck::Deck(Clock& clock, RandomSource& random, int cards)
    : clock_(clock), random_(random), size_(cards)
{
    assert(cards == DeckSize || cards == MaxCards);
}

void Deck::Resize(int cards)
{
    assert(cards == DeckSize || cards == MaxCards);
    size_ = cards;
    cards_.Fill(0);
    position_ = 1;
}

void Deck::Fill()
{
    for (int i = 1; i <= size_; ++i)
        cards_[i] = i;
}

void Deck::Shuffle()
{
    // Re-seeded at every shuffle: two shuffles from the same clock reading are the same.
    random_.Seed(clock_.Now());
    const int size = size_; // read once: the loop below is the deal's hot spot
    // The exchanges index the cards directly, from position 1: in the sanitizer build a
    // call for each card would take most of a simulated hand's time.
    CardCode* const cards = &cards_[1];
    // Two draws an exchange, taken from the generator a batch at a time.
    constexpr int ExchangesPerBatch = 500;
    std::array<double, 2 * ExchangesPerBatch> draws;
    for (int done = 0; done < ShuffleExchanges; done += ExchangesPerBatch) {
        const int exchanges = std::min(ExchangesPerBatch, ShuffleExchanges - done);
        random_.NextReals(std::span(draws).first(std::size_t(2 * exchanges)));
        const double* draw = draws.data();
        for (int exchange = 0; exchange < exchanges; ++exchange, draw += 2) {
            // Truncation, so each position is equally likely; i may equal j.
            const int i = static_cast<int>(draw[0] * size);
            const int j = static_cast<int>(draw[1] * size);
            std::swap(cards[i], cards[j]);
        }
    }
}

CardCode Deck::Deal(CardsInPlay& inPlay)
{
    // The deck keeps all its codes, so after a wrap the reshuffled deck can bring back a card
    // that already lies on the table. Such cards are passed over like a real dealer would;
    // an operation never has more than ten cards in play, so a free card always comes.
    for (;;) {
        const CardCode card = cards_[position_];
        ++position_;
        if (position_ > size_) {
            position_ = 1;
            Shuffle();
        }
        if (!inPlay.Contains(card)) {
            inPlay.Add(card);
            return card;
        }
    }
}

HandCards Deck::DealHand(bool passOverJoker)
{
    CardsInPlay dealt;
    if (passOverJoker)
        dealt.Add(JokerCode);
    HandCards hand{};
    for (CardCode& card : hand)
        card = Deal(dealt);
    return hand;
}

void Deck::BackToTop()
{
    position_ = 1;
}
