// What the menu commands do to the game.
#include "GameEngine.h"

#include "Money.h"

void GameEngine::ChangeDeck(CardBack deck)
{
    DeckBack = deck;
    // The empty places of a new game keep their look until the deck is first clicked.
    if (GameStarted)
        for (int slot = 1; slot <= HandSize; ++slot)
            table_.SetCardBack(slot, DeckBack);
    table_.SetCardBack(TableView::DeckView, DeckBack);
}

void GameEngine::ChangeBet(std::int32_t bet)
{
    Bet = bet;
    table_.SetBetCaption("Bet: " + DollarText(Bet));
}

void GameEngine::RestoreCash(std::int32_t cash)
{
    Cash = cash;
    table_.SetCashCaption(std::to_string(Cash));
}
