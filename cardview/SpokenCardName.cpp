#include "SpokenCardName.h"

QString SpokenCardName(Card card, Suit suit)
{
    static const char* const Values[] = {"Ace",   "Two",   "Three", "Four",  "Five",
                                         "Six",   "Seven", "Eight", "Nine",  "Ten",
                                         "Jack",  "Queen", "King",  "Joker"};
    static const char* const Suits[] = {"spades", "diamonds", "clubs", "hearts"};
    if (card == Card::Joker)
        return QStringLiteral("Joker");
    return QStringLiteral("%1 of %2").arg(QLatin1String(Values[int(card)]),
                                          QLatin1String(Suits[int(suit)]));
}
