#include "SpokenCardName.h"

#include <QCoreApplication>

QString SpokenCardName(Card card, Suit suit)
{
    static const char* const Values[] = {
        QT_TRANSLATE_NOOP("SpokenCardName", "Ace"),   QT_TRANSLATE_NOOP("SpokenCardName", "Two"),
        QT_TRANSLATE_NOOP("SpokenCardName", "Three"), QT_TRANSLATE_NOOP("SpokenCardName", "Four"),
        QT_TRANSLATE_NOOP("SpokenCardName", "Five"),  QT_TRANSLATE_NOOP("SpokenCardName", "Six"),
        QT_TRANSLATE_NOOP("SpokenCardName", "Seven"), QT_TRANSLATE_NOOP("SpokenCardName", "Eight"),
        QT_TRANSLATE_NOOP("SpokenCardName", "Nine"),  QT_TRANSLATE_NOOP("SpokenCardName", "Ten"),
        QT_TRANSLATE_NOOP("SpokenCardName", "Jack"),  QT_TRANSLATE_NOOP("SpokenCardName", "Queen"),
        QT_TRANSLATE_NOOP("SpokenCardName", "King"),  QT_TRANSLATE_NOOP("SpokenCardName", "Joker")};
    static const char* const Suits[] = {QT_TRANSLATE_NOOP("SpokenCardName", "spades"),
                                        QT_TRANSLATE_NOOP("SpokenCardName", "diamonds"),
                                        QT_TRANSLATE_NOOP("SpokenCardName", "clubs"),
                                        QT_TRANSLATE_NOOP("SpokenCardName", "hearts")};
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("SpokenCardName", text);
    };
    if (card == Card::Joker)
        return tr("Joker");
    // The value and the suit in the order the player's language says them.
    return tr("%1 of %2").arg(tr(Values[int(card)]), tr(Suits[int(suit)]));
}
