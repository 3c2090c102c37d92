// The double-up gamble: the dealer's card against the one the player picks.
#include "GameEngine.h"

#include "GameTexts.h"
#include "SaturatingMath.h"

void GameEngine::DealDoubleUp()
{
    CardsInPlay dealt;
    for (int slot = 1; slot <= HandSize; ++slot)
        Hand[slot] = DealCard(dealt);
    ClearPayTable();
    for (int view = 1; view <= TableView::ViewCount; ++view)
        table_.SetCardBack(view, DeckBack);
    ShowFace(1);
    for (int slot = 2; slot <= HandSize; ++slot) {
        // The card is already in the view, hidden behind the back.
        table_.SetCardValue(slot, CardOf(Hand[slot]));
        table_.SetCardSuit(slot, SuitOf(Hand[slot]));
        SetFaceDown(slot, true);
    }
    for (int slot = 1; slot <= HandSize; ++slot)
        table_.SetCardHint(slot, GameTexts::DoubleUpHints[slot - 1]);
    table_.SetStatusCaption(GameTexts::ChooseACard);
    InDouble = true;
    table_.SetBetButtonEnabled(false);
}

void GameEngine::PickDoubleCard(int slot)
{
    SetFaceDown(slot, false);
    const bool won = DoubleCompare(slot);
    if (events_)
        events_->DoubleUpPicked(*this, won);
    SettleHand();
}

bool GameEngine::BeatsDealer(CardCode dealer, CardCode picked)
{
    const auto aceHigh = [](int rank) { return rank == 1 ? 14 : rank; };
    return aceHigh(CardRank(picked)) > aceHigh(CardRank(dealer));
}

bool GameEngine::DoubleCompare(int slot)
{
    if (BeatsDealer(Hand[1], Hand[slot])) {
        Payout = SaturatingMath::Multiply(Payout, 2);
        return true;
    }
    Payout = 0;
    return false;
}

void GameEngine::RevealDoubleUp()
{
    ShowAllFaces();
    for (int slot = 1; slot <= HandSize; ++slot)
        table_.SetCardHint(slot, GameTexts::SlotHints[slot - 1]);
}
