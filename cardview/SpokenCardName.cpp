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
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("SpokenCardName", text);
    };
    if (card == Card::Joker)
        return translated(Values[int(Card::Joker)]);
    // The whole name is one text, written out where lupdate reads it, so that each language
    // puts the value and the suit in its own order and with its own words between them.
    //: A card's name: %1 is its value ("Ace", "Ten"), %2 its suit ("spades").
    return QCoreApplication::translate("SpokenCardName", "%1 of %2")
        .arg(translated(Values[int(card)]), translated(Suits[int(suit)]));
}
