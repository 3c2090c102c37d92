// The game: the play of a hand from the deal to the last double-up, driven by the player's
// commands. Plain C++; it shows everything through a TableView and never touches widgets.
#pragma once

#include "CardCode.h"
#include "Deck.h"
#include "GameEvents.h"
#include "GameState.h"
#include "HandEvaluator.h"
#include "OneBasedArray.h"
#include "PayTable.h"
#include "Randomness.h"
#include "TableView.h"

#include <cstdint>

class GameEngine {
public:
    // The engine keeps references: table, clock and random source must outlive it.
    GameEngine(TableView& table, Clock& clock, RandomSource& random,
               const PayTable& payTable = PayTable::Classic());

    const GameState& State() const { return state_; }
    // Whether the window shows slot `view` face down; the engine alone turns cards.
    bool IsFaceDown(int view) const { return faceDown_[view]; }
    const Deck& DeckInUse() const { return deck_; }
    const PayTable& PayTableInUse() const { return evaluator_.Table(); }
    // No hand waits for its draw or a double-up, and no box is open: the stake and the game
    // may be chosen.
    bool BetweenHands() const { return !state_.inDraw && !state_.inDouble && !BoxOpen(); }
    bool BoxOpen() const { return state_.box.kind != GameBox::Kind::None; }

    // While a box is open the game waits for the player's answer: the commands that change
    // the hand, the stake, the cash or the game (NewGame, ChangeGame, DealOrDraw, ChooseCard,
    // HoldOnly, ChangeBet, RestoreCash) do nothing until Answer.

    // The start values the window sets up when it is created.
    void StartUp();
    void NewGame();
    // Another game's pay table (and deck): a new game starts, the stake kept; the window
    // shows the new game's pay rows itself.
    void ChangeGame(const PayTable& payTable);

    // The player's answer to the open box (a message takes any); the game goes on from
    // where it opened the box. Nothing when no box is open.
    void Answer(BoxAnswer answer);
    // While a hand waits for its draw, opens `question` before the draw: Yes draws, No (or a
    // box shut) goes back to the hold. The trainer's question.
    void QuestionTheDraw(const GameBox& question);

    // The player's clicks: the deck deals or draws; a slot turns its card for the draw,
    // or, during a double-up, picks it (slots 2 to 5).
    void DealOrDraw();
    void ChooseCard(int slot);
    // While a hand waits for its draw: the cards in `keep` face up and held, the others
    // face down, by the same clicks a player would give. Does nothing otherwise.
    void HoldOnly(const OneBasedArray<bool, HandSize>& keep);
    // The mouse over a slot: status line and the slots' cursor follow the state.
    void PointerOverCards();

    // Menu commands: a new back picture for the deck (and the slots once the game has
    // started), a new stake, shown on the bet label, and the cash of a restored game, shown
    // on the cash label as the bare number (as a new game shows it).
    void ChangeDeck(CardBack deck);
    void ChangeBet(std::int32_t bet);
    void RestoreCash(std::int32_t cash);

    // Takes up a game at a given position; shows nothing. The table, the deck and the faces
    // shown stay as they are, so whoever calls this keeps them in step with the state.
    void Resume(const GameState& state);

    // The observer told of each step of a hand (none at first); it must outlive the engine
    // or be taken away first.
    void SetEvents(GameEvents* events) { events_ = events; }

private:
    void ClearPayTable();
    // Five new cards into the slots, face up, all six views on the deck's back.
    void DealHand();
    void Deal();
    // The stake of the hand just dealt, when the cash covers it.
    void StakeIfCovered();
    void StakeHand();
    void Draw();
    void DrawCards();
    // The hand's category; its win at the stake goes into the payout.
    int EvaluateHand();
    void ShowHandResult(int category);
    // After the draw of a win and after each pick: the loss, or the offer to double.
    void SettleHand();
    void AnswerDoubleUpOffer(bool taken);
    void EndGamble();
    void CollectPayout();
    // Double-up: the dealer's card face up in slot 1, four to pick from face down.
    void DealDoubleUp();
    void PickDoubleCard(int slot);
    // Picked slot 2..5 against the dealer's card: doubles the payout or loses it.
    bool DoubleCompare(int slot);
    // The end of a double-up: every card shown, the slots' own hints back.
    void RevealDoubleUp();
    void ShowFace(int slot);
    void SetFaceDown(int view, bool faceDown);
    void ShowAllFaces();
    // Opens a box and waits in it: always a command's last step.
    void Open(const GameBox& box);

    TableView& table_;
    Deck deck_;
    HandEvaluator evaluator_;
    GameState state_;
    OneBasedArray<bool, TableView::ViewCount> faceDown_{};
    GameEvents* events_ = nullptr;
};
