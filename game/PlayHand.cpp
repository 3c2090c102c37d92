// The play of one hand: the deck click deals and stakes, slot clicks mark cards for the
// draw, the second deck click draws, and a win is settled.
#include "GameEngine.h"

#include "CursorIndex.h"
#include "GameTexts.h"
#include "Money.h"
#include "SaturatingMath.h"

void GameEngine::DealOrDraw()
{
    GameStarted = true;
    if (InDouble)
        return;
    if (!InDraw)
        Deal();
    else
        Draw();
}

void GameEngine::Deal()
{
    table_.SetCardCursor(TableView::DeckView, CursorIndex::Change);
    Held.Fill(true);
    FillDeck();
    ShuffleDeck();
    DealHand(); // the cards come before any money test
    if (Cash <= 0) {
        if (table_.AskQuestion(GameTexts::NoMoneyLeft) != BoxAnswer::Yes) {
            table_.CloseWindow();
            return;
        }
        NewGame(); // the hand just dealt becomes the new game's first, face down
    }
    if (Cash < Bet) {
        table_.ShowMessage(GameTexts::NotEnoughMoney + std::to_string(Bet)
                           + GameTexts::NotEnoughMoneyEnd);
        return;
    }
    StakeHand();
}

void GameEngine::StakeHand()
{
    Cash = SaturatingMath::Subtract(Cash, Bet);
    table_.SetCashCaption(DollarText(Cash));
    table_.SetPayoutCaption(DollarText(Payout));
    EvalHand = Hand;
    EvaluateHand();
    ShowHandResult(); // lights the dealt hand's row; its payout is never paid
    table_.SetStatusCaption(GameTexts::ClickToChange);
    InDraw = true;
    table_.SetBetButtonEnabled(false);
    if (events_)
        events_->HandDealt(*this);
}

void GameEngine::Draw()
{
    table_.SetCardCursor(TableView::DeckView, CursorIndex::Deal);
    if (events_)
        events_->HandDrawing(*this);
    DrawCards();
    EvalHand = Hand;
    const int category = EvaluateHand();
    if (events_)
        events_->HandDrawn(*this, category);
    ShowHandResult();
    table_.SetStatusCaption(GameTexts::ClickToDeal);
    InDraw = false;
    table_.SetBetButtonEnabled(true);
    ShowAllFaces(); // also a held card still face down after a new game's first deal
    if (category > 0)
        SettleHand();
}

void GameEngine::DrawCards()
{
    // Every card dealt to this hand is in play, held or not, so no replacement repeats one.
    CardsInPlay inPlay;
    for (const CardCode card : Hand)
        inPlay.Add(card);
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (!Held[slot]) {
            Hand[slot] = DealCard(inPlay);
            ShowFace(slot);
        }
    }
}

void GameEngine::ChooseCard(int slot)
{
    if (InDouble) {
        if (slot != 1)
            PickDoubleCard(slot);
        return;
    }
    if (!InDraw)
        return;
    // Face and hold go together: face down means the card is replaced at the draw.
    const bool turnDown = !IsFaceDown(slot);
    SetFaceDown(slot, turnDown);
    Held[slot] = !turnDown;
}

void GameEngine::HoldOnly(const OneBasedArray<bool, HandSize>& keep)
{
    if (InDouble || !InDraw)
        return;
    for (int slot = 1; slot <= HandSize; ++slot) {
        // A card left face down after a new game's deal is held, and takes one click more.
        while (Held[slot] != keep[slot] || IsFaceDown(slot) == keep[slot])
            ChooseCard(slot);
    }
}

void GameEngine::PointerOverCards()
{
    table_.SetStatusCaption(InDraw ? GameTexts::ClickToChange : GameTexts::ClickToDeal);
    for (int slot = 1; slot <= HandSize; ++slot)
        table_.SetCardCursor(slot, InDraw ? CursorIndex::Hand : CursorIndex::Nop);
    if (InDouble)
        table_.SetStatusCaption(GameTexts::ChooseACard);
}

void GameEngine::SettleHand()
{
    table_.SetPayoutCaption(DollarText(Payout));
    if (Payout <= 0) {
        if (InDouble)
            RevealDoubleUp();
        table_.ShowMessage(GameTexts::YouLost);
        EndGamble();
        return;
    }
    const std::string offer = GameTexts::CurrentPayout + std::to_string(Payout)
        + GameTexts::OfferToDouble;
    // An offer shut without an answer takes the win, as No does.
    const bool taken = table_.AskQuestion(offer) == BoxAnswer::Yes;
    if (events_)
        events_->DoubleUpOffered(*this, taken);
    if (taken) {
        DealDoubleUp();
        return;
    }
    if (InDouble)
        RevealDoubleUp();
    EndGamble();
}

void GameEngine::EndGamble()
{
    table_.SetStatusCaption(GameTexts::ClickToDeal);
    InDouble = false;
    const std::int32_t collected = Payout;
    CollectPayout();
    table_.SetBetButtonEnabled(true);
    if (events_)
        events_->WinCollected(*this, collected);
}

void GameEngine::CollectPayout()
{
    Cash = SaturatingMath::Add(Cash, Payout);
    table_.SetPayoutCaption(DollarText(Payout));
    table_.SetCashCaption(DollarText(Cash));
    Payout = 0;
}

void GameEngine::ShowAllFaces()
{
    for (int slot = 1; slot <= HandSize; ++slot)
        SetFaceDown(slot, false);
}
