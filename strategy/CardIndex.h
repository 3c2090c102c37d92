// The strategy code numbers cards by rank first: index = (rank - 1) * 4 + (suit - 1), 0..51.
// Cards taken in ascending index come in ascending rank, which keeps hand keys cheap.
#pragma once

#include "CardCode.h"

namespace Strategy {

inline int CardIndexOf(CardCode code)
{
    return (CardRank(code) - 1) * 4 + (CardSuitNo(code) - 1);
}

inline CardCode CardCodeOf(int index)
{
    return CardCode((index & 3) * 13 + (index >> 2) + 1);
}

inline int RankOf(int index) { return index >> 2; } // 0 (ace) .. 12 (king)
inline int SuitOf(int index) { return index & 3; }

} // namespace Strategy
