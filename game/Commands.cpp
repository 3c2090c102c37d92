// What the menu commands do to the game.
#include "GameEngine.h"

void GameEngine::ChangeDeck(TDecks deck)
{
    DeckBack = deck;
    // The empty places of a new game keep their look until the deck is first clicked.
    if (GameStarted)
        for (int slot = 1; slot <= HandSize; ++slot)
            table_.SetCardzDeck(slot, DeckBack);
    table_.SetCardzDeck(TableView::DeckView, DeckBack);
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
