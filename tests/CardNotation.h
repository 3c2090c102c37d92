// Hands written as text for readable tests: "JH JD 5C 8S KH" (rank A 2..9 T J Q K, then
// suit H D C S), and "JK" for the joker.
#pragma once

#include "game/GameEngine.h"

#include <QString>
#include <QStringList>

#include <vector>

inline CardCode CodeOf(const QString& card)
{
    if (card == "JK")
        return JokerCode;
    const int rank = QString("A23456789TJQK").indexOf(card.at(0).toUpper()) + 1;
    const int suitNo = QString("HDCS").indexOf(card.at(1).toUpper()) + 1;
    Q_ASSERT(rank >= 1 && suitNo >= 1 && card.size() == 2);
    return 13 * (suitNo - 1) + rank;
}

inline std::vector<CardCode> CodesOf(const QString& hand)
{
    std::vector<CardCode> codes;
    for (const QString& card : hand.split(' ', Qt::SkipEmptyParts))
        codes.push_back(CodeOf(card));
    return codes;
}
