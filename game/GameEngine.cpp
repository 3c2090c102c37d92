#include "GameEngine.h"

#include "CursorIndex.h"
#include "GameTexts.h"
#include "SaturatingMath.h"

#include <string>

GameEngine::GameEngine(TableView& table, Clock& clock, RandomSource& random,
                       const PayTable& payTable)
    : table_(table), deck_(clock, random, payTable.DeckCards()), evaluator_(payTable)
{
    faceDown_.Fill(true); // as the window lays the views out
}

// The engine's life: start values and a new game.

void GameEngine::StartUp()
{
    state_.deckBack = CardBack::Default;
    state_.bet = 1;
    NewGame();
    state_.inDraw = false;
    state_.inDouble = false;
}

void GameEngine::NewGame()
{
    if (BoxOpen())
        return;
    for (int slot = 1; slot <= HandSize; ++slot) {
        SetFaceDown(slot, true);
        table_.SetCardBack(slot, CardBack::Empty);
    }
    deck_.BackToTop();
    state_.inDraw = false;
    state_.gameStarted = false;
    state_.inDouble = false;
    ClearPayTable();
    state_.payout = 0;
    state_.cash = 100;
    // A new game shows the bare numbers; the next deal writes them with "$" again.
    table_.SetCash(state_.cash, AmountStyle::Bare);
    table_.SetPayout(state_.payout, AmountStyle::Bare);
}

void GameEngine::ChangeGame(const PayTable& payTable)
{
    if (BoxOpen())
        return;
    evaluator_ = HandEvaluator(payTable);
    deck_.Resize(payTable.DeckCards());
    NewGame();
}

void GameEngine::Resume(const GameState& state)
{
    state_ = state;
}

void GameEngine::ClearPayTable()
{
    for (int row = evaluator_.Table().Rows(); row >= 1; --row)
        table_.SetPayRowColour(row, clSilver);
}

// The play of one hand: the deck click deals and stakes, slot clicks mark cards for the
// draw, the second deck click draws, and a win is settled.

void GameEngine::DealOrDraw()
{
    if (BoxOpen())
        return;
    state_.gameStarted = true;
    if (state_.inDouble)
        return;
    if (!state_.inDraw)
        Deal();
    else
        Draw();
}

void GameEngine::Deal()
{
    table_.SetCardCursor(TableView::DeckView, CursorIndex::Change);
    state_.held.Fill(true);
    deck_.Fill();
    deck_.Shuffle();
    DealHand(); // the cards come before any money test
    if (state_.cash <= 0) {
        Open({.kind = GameBox::Kind::MoneyGone});
        return;
    }
    StakeIfCovered();
}

void GameEngine::StakeIfCovered()
{
    if (state_.cash < state_.bet) {
        Open({.kind = GameBox::Kind::NotEnoughMoney, .amount = state_.bet});
        return;
    }
    StakeHand();
}

void GameEngine::DealHand()
{
    state_.hand = deck_.DealHand();
    for (int slot = 1; slot <= HandSize; ++slot)
        ShowFace(slot);
    for (int view = 1; view <= TableView::ViewCount; ++view)
        table_.SetCardBack(view, state_.deckBack);
}

void GameEngine::StakeHand()
{
    state_.cash = SaturatingMath::Subtract(state_.cash, state_.bet);
    table_.SetCash(state_.cash, AmountStyle::Money);
    table_.SetPayout(state_.payout, AmountStyle::Money);
    ShowHandResult(EvaluateHand()); // lights the dealt hand's row; its payout is never paid
    table_.SetStatusCaption(GameTexts::ClickToChange);
    state_.inDraw = true;
    if (events_)
        events_->HandDealt(*this);
}

void GameEngine::Draw()
{
    table_.SetCardCursor(TableView::DeckView, CursorIndex::Deal);
    if (events_)
        events_->HandDrawing(*this);
    DrawCards();
    const int category = EvaluateHand();
    if (events_)
        events_->HandDrawn(*this, category);
    ShowHandResult(category);
    table_.SetStatusCaption(GameTexts::ClickToDeal);
    state_.inDraw = false;
    ShowAllFaces(); // also a held card still face down after a new game's first deal
    if (category > 0)
        SettleHand();
}

void GameEngine::DrawCards()
{
    // Every card dealt to this hand is in play, held or not, so no replacement repeats one.
    CardsInPlay inPlay;
    for (const CardCode card : state_.hand)
        inPlay.Add(card);
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (!state_.held[slot]) {
            state_.hand[slot] = deck_.Deal(inPlay);
            ShowFace(slot);
        }
    }
}

int GameEngine::EvaluateHand()
{
    const int category = evaluator_.CategoryOf(state_.hand);
    state_.payout = evaluator_.Payout(category, state_.bet);
    return category;
}

void GameEngine::ShowHandResult(int category)
{
    ClearPayTable();
    if (category > 0)
        table_.SetPayRowColour(category, clYellow);
}

void GameEngine::ChooseCard(int slot)
{
    if (BoxOpen())
        return;
    if (state_.inDouble) {
        if (slot != 1)
            PickDoubleCard(slot);
        return;
    }
    if (!state_.inDraw)
        return;
    // Face and hold go together: face down means the card is replaced at the draw.
    const bool turnDown = !IsFaceDown(slot);
    SetFaceDown(slot, turnDown);
    state_.held[slot] = !turnDown;
}

void GameEngine::HoldOnly(const OneBasedArray<bool, HandSize>& keep)
{
    if (state_.inDouble || !state_.inDraw || BoxOpen())
        return;
    for (int slot = 1; slot <= HandSize; ++slot) {
        // A card left face down after a new game's deal is held, and takes one click more.
        while (state_.held[slot] != keep[slot] || IsFaceDown(slot) == keep[slot])
            ChooseCard(slot);
    }
}

void GameEngine::PointerOverCards()
{
    table_.SetStatusCaption(state_.inDraw ? GameTexts::ClickToChange : GameTexts::ClickToDeal);
    for (int slot = 1; slot <= HandSize; ++slot)
        table_.SetCardCursor(slot, state_.inDraw ? CursorIndex::Hand : CursorIndex::Nop);
    if (state_.inDouble)
        table_.SetStatusCaption(GameTexts::ChooseACard);
}

void GameEngine::SettleHand()
{
    table_.SetPayout(state_.payout, AmountStyle::Money);
    if (state_.payout <= 0) {
        if (state_.inDouble)
            RevealDoubleUp();
        Open({.kind = GameBox::Kind::Lost}); // the loss is collected once it is seen
        return;
    }
    Open({.kind = GameBox::Kind::DoubleUpOffer, .amount = state_.payout});
}

void GameEngine::AnswerDoubleUpOffer(bool taken)
{
    if (events_)
        events_->DoubleUpOffered(*this, taken);
    if (taken) {
        DealDoubleUp();
        return;
    }
    if (state_.inDouble)
        RevealDoubleUp();
    EndGamble();
}

void GameEngine::Answer(BoxAnswer answer)
{
    const GameBox box = state_.box;
    state_.box = {};
    switch (box.kind) {
    case GameBox::Kind::None: return;
    case GameBox::Kind::MoneyGone:
        if (answer != BoxAnswer::Yes) {
            table_.CloseWindow();
            return;
        }
        NewGame(); // the hand just dealt becomes the new game's first, face down
        StakeIfCovered();
        return;
    case GameBox::Kind::NotEnoughMoney: return; // the hand dealt stays unstaked
    case GameBox::Kind::DoubleUpOffer:
        // An offer shut without an answer takes the win, as No does.
        AnswerDoubleUpOffer(answer == BoxAnswer::Yes);
        return;
    case GameBox::Kind::Lost: EndGamble(); return;
    case GameBox::Kind::HoldGivesAway:
        if (answer == BoxAnswer::Yes)
            Draw();
        return;
    }
}

void GameEngine::QuestionTheDraw(const GameBox& question)
{
    if (state_.inDraw && !state_.inDouble && !BoxOpen())
        Open(question);
}

void GameEngine::Open(const GameBox& box)
{
    state_.box = box;
    table_.OpenBox(box);
}

void GameEngine::EndGamble()
{
    table_.SetStatusCaption(GameTexts::ClickToDeal);
    state_.inDouble = false;
    const std::int32_t collected = state_.payout;
    CollectPayout();
    if (events_)
        events_->WinCollected(*this, collected);
}

void GameEngine::CollectPayout()
{
    state_.cash = SaturatingMath::Add(state_.cash, state_.payout);
    table_.SetPayout(state_.payout, AmountStyle::Money);
    table_.SetCash(state_.cash, AmountStyle::Money);
    state_.payout = 0;
}

// The double-up gamble: the dealer's card against the one the player picks.

void GameEngine::DealDoubleUp()
{
    state_.hand = deck_.DealHand(true);
    ClearPayTable();
    for (int view = 1; view <= TableView::ViewCount; ++view)
        table_.SetCardBack(view, state_.deckBack);
    ShowFace(1);
    for (int slot = 2; slot <= HandSize; ++slot) {
        // The card is already in the view, hidden behind the back.
        table_.SetCardValue(slot, CardOf(state_.hand[slot]));
        table_.SetCardSuit(slot, SuitOf(state_.hand[slot]));
        SetFaceDown(slot, true);
    }
    for (int slot = 1; slot <= HandSize; ++slot)
        table_.SetCardHint(slot, GameTexts::DoubleUpHints[slot - 1]);
    table_.SetStatusCaption(GameTexts::ChooseACard);
    state_.inDouble = true;
}

void GameEngine::PickDoubleCard(int slot)
{
    SetFaceDown(slot, false);
    const bool won = DoubleCompare(slot);
    if (events_)
        events_->DoubleUpPicked(*this, won);
    SettleHand();
}

bool GameEngine::DoubleCompare(int slot)
{
    if (HandEvaluator::BeatsDealer(state_.hand[1], state_.hand[slot])) {
        state_.payout = SaturatingMath::Multiply(state_.payout, 2);
        return true;
    }
    state_.payout = 0;
    return false;
}

void GameEngine::RevealDoubleUp()
{
    ShowAllFaces();
    for (int slot = 1; slot <= HandSize; ++slot)
        table_.SetCardHint(slot, GameTexts::SlotHints[slot - 1]);
}

// Menu commands.

void GameEngine::ChangeDeck(CardBack deck)
{
    state_.deckBack = deck;
    // The empty places of a new game keep their look until the deck is first clicked.
    if (state_.gameStarted)
        for (int slot = 1; slot <= HandSize; ++slot)
            table_.SetCardBack(slot, state_.deckBack);
    table_.SetCardBack(TableView::DeckView, state_.deckBack);
}

void GameEngine::ChangeBet(std::int32_t bet)
{
    if (BoxOpen())
        return;
    state_.bet = bet;
    table_.SetStake(state_.bet);
}

void GameEngine::RestoreCash(std::int32_t cash)
{
    if (BoxOpen())
        return;
    state_.cash = cash;
    table_.SetCash(state_.cash, AmountStyle::Bare);
}

// The table's views.

void GameEngine::ShowFace(int slot)
{
    table_.SetCardValue(slot, CardOf(state_.hand[slot]));
    table_.SetCardSuit(slot, SuitOf(state_.hand[slot]));
    SetFaceDown(slot, false);
}

void GameEngine::SetFaceDown(int view, bool faceDown)
{
    faceDown_[view] = faceDown;
    table_.SetCardShowsBack(view, faceDown);
}

void GameEngine::ShowAllFaces()
{
    for (int slot = 1; slot <= HandSize; ++slot)
        SetFaceDown(slot, false);
}
