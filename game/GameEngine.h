// The game: its state, the deck, the hand evaluator and the play of a hand.
// Plain C++; it shows everything through a TableView and never touches widgets.
#pragma once

#include "CardCode.h"
#include "CardsInPlay.h"
#include "GameEvents.h"
#include "OneBasedArray.h"
#include "Randomness.h"
#include "TableView.h"

#include <cstdint>
#include <string>

class GameEngine {
public:
    static constexpr int ShuffleExchanges = 10000;

    // The engine keeps references: table, clock and random source must outlive it.
    GameEngine(TableView& table, Clock& clock, RandomSource& random);

    // The start values the window sets up when it is created.
    void StartUp();
    void NewGame();
    void ClearPayTable();

    // Deck.
    void FillDeck();
    void ShuffleDeck();
    // The dealing rule: takes the card at DeckPos, advances DeckPos and reshuffles after
    // position 52. Cards in `inPlay` are passed over the same way; the card taken is added.
    CardCode DealCard(CardsInPlay& inPlay);
    // Five new cards into the slots, face up, all six views on DeckBack.
    void DealHand();

    // The player's clicks: the deck deals or draws; a slot turns its card for the draw,
    // or, during a double-up, picks it (slots 2 to 5).
    void DealOrDraw();
    void ChooseCard(int slot);
    // While a hand waits for its draw: the cards in `keep` face up and held, the others
    // face down, by the same clicks a player would give. Does nothing otherwise.
    void HoldOnly(const OneBasedArray<bool, HandSize>& keep);
    // The mouse over a slot: status line and the slots' cursor follow the state.
    void PointerOverCards();

    void DrawCards();
    // After the draw of a win and after each pick: the loss, or the offer to double.
    void SettleHand();
    void CollectPayout();
    // Double-up: the dealer's card face up in slot 1, four to pick from face down.
    void DealDoubleUp();
    // Picked slot 2..5 against the dealer's card, aces high: doubles Payout or loses it.
    bool DoubleCompare(int slot);

    // Hand evaluator, working on EvalHand.
    void SortHand();
    void CountRanks();
    bool IsJacksOrBetter() const;
    bool IsTwoPair() const;
    bool IsStraight(); // also sets AceHighStraight
    bool IsFlush() const;
    bool IsFullHouse() const;
    bool IsStraightFlush();
    bool IsRoyalFlush();
    int EvaluateHand(); // hand category 0..9; sets Payout
    // The rules alone, with no game around them: the category 0..9 of five cards as
    // EvaluateHand finds it, and whether a picked card beats the dealer's, aces high.
    static int HandCategory(const OneBasedArray<CardCode, HandSize>& hand);
    static bool BeatsDealer(CardCode dealer, CardCode picked);
    // What a hand of each category pays per unit staked (0 for no paying hand).
    static std::int32_t PayMultiplier(int category);
    void ShowHandResult();

    // Game state, named as the rest of the program knows it.
    OneBasedArray<CardCode, DeckSize> DeckCards{};
    CardBack DeckBack = CardBack::Default;
    OneBasedArray<CardCode, HandSize> Hand{};
    OneBasedArray<CardCode, HandSize> EvalHand{};
    std::int32_t DeckPos = 0;
    bool InDraw = false;
    bool GameStarted = false;
    bool InDouble = false;
    OneBasedArray<bool, HandSize> Held{};
    OneBasedArray<std::int32_t, 13> RankCount{};
    std::int32_t LowPairs = 0;
    std::int32_t HighPairs = 0;
    bool HasThree = false;
    bool HasFour = false;
    bool AceHighStraight = false;
    std::int32_t Bet = 0;
    std::int32_t Payout = 0;
    std::int32_t Cash = 0;

    // Commands: a new back picture for the deck (and the slots once the game has started),
    // a new stake, shown on the bet label, and the cash of a restored game, shown on the
    // cash label as the bare number (as a new game shows it).
    void ChangeDeck(CardBack deck);
    void ChangeBet(std::int32_t bet);
    void RestoreCash(std::int32_t cash);

    // Whether the window shows slot `view` face down; the engine alone turns cards.
    bool IsFaceDown(int view) const { return faceDown_[view]; }

    // The observer told of each step of a hand (none at first); it must outlive the engine
    // or be taken away first.
    void SetEvents(GameEvents* events) { events_ = events; }

private:
    void ShowFace(int slot);
    void SetFaceDown(int view, bool faceDown);
    void Deal();
    void Draw();
    void StakeHand();
    void PickDoubleCard(int slot);
    void EndGamble();
    void ShowAllFaces();
    // The end of a double-up: every card shown, the slots' own hints back.
    void RevealDoubleUp();

    OneBasedArray<bool, TableView::ViewCount> faceDown_{};

    TableView& table_;
    Clock& clock_;
    RandomSource& random_;
    GameEvents* events_ = nullptr;
};
