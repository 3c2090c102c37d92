// The engine's life: start values, a new game, the pay table and the deal of a hand.
#include "GameEngine.h"

GameEngine::GameEngine(TableView& table, Clock& clock, RandomSource& random)
    : table_(table), clock_(clock), random_(random)
{
    faceDown_.Fill(true); // as the window lays the views out
}

void GameEngine::StartUp()
{
    DeckBack = CardBack::Default;
    Bet = 1;
    NewGame();
    InDraw = false;
    InDouble = false;
}

void GameEngine::NewGame()
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        SetFaceDown(slot, true);
        table_.SetCardBack(slot, CardBack::Empty);
    }
    DeckPos = 1;
    InDraw = false;
    GameStarted = false;
    InDouble = false;
    ClearPayTable();
    Payout = 0;
    Cash = 100;
    // A new game shows the bare numbers; the next deal writes them with "$" again.
    table_.SetCashCaption(std::to_string(Cash));
    table_.SetPayoutCaption(std::to_string(Payout));
}

void GameEngine::ClearPayTable()
{
    for (int row = 9; row >= 1; --row)
        table_.SetPayRowColour(row, clSilver);
}

void GameEngine::DealHand()
{
    CardsInPlay dealt;
    for (int slot = 1; slot <= HandSize; ++slot)
        Hand[slot] = DealCard(dealt);
    EvalHand = Hand;
    for (int slot = 1; slot <= HandSize; ++slot)
        ShowFace(slot);
    for (int view = 1; view <= TableView::ViewCount; ++view)
        table_.SetCardBack(view, DeckBack);
}

void GameEngine::ShowFace(int slot)
{
    table_.SetCardValue(slot, CardOf(Hand[slot]));
    table_.SetCardSuit(slot, SuitOf(Hand[slot]));
    SetFaceDown(slot, false);
}

void GameEngine::SetFaceDown(int view, bool faceDown)
{
    faceDown_[view] = faceDown;
    table_.SetCardShowsBack(view, faceDown);
}
