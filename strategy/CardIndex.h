// The strategy code numbers cards by rank first: index = (rank - 1) * 4 + (suit - 1), 0..51,
// and the joker 52. Cards taken in ascending index come in ascending rank, which keeps hand
// keys cheap; the joker counts as a rank of its own above the king.
#pragma once

#include "game/CardCode.h"

namespace Strategy {

constexpr int JokerIndex = DeckSize;

inline int CardIndexOf(CardCode code)
{
    if (code == JokerCode)
        return JokerIndex;
    return (CardRank(code) - 1) * 4 + (CardSuitNo(code) - 1);
}

inline CardCode CardCodeOf(int index)
{
    if (index == JokerIndex)
        return JokerCode;
    return CardCode((index & 3) * 13 + (index >> 2) + 1);
}

inline int RankOf(int index) { return index >> 2; } // 0 (ace) .. 12 (king), 13 the joker
inline int SuitOf(int index) { return index & 3; }

} // namespace Strategy
