// Which pay rows' hands five cards make, with wild cards standing for whatever cards serve
// best: a set of HandKind, one bit per kind. The rows of a game then take the first of them.
#pragma once

#include "CardCode.h"
#include "HandKind.h"

#include <cstdint>

using HandKindSet = std::uint32_t;

constexpr HandKindSet KindBit(HandKind kind) { return HandKindSet{1} << unsigned(kind); }

// Whether `card` is wild: a deuce in a game of wild deuces, the joker in one with the joker.
bool IsWild(CardCode card, WildCards wild);

// Five distinct codes in any order. Deuces are wild in a game of wild deuces, the joker in
// one with the joker. Every kind a hand makes is in the set, not only its best one:
// kings or better is jacks or better too, four aces four of a kind. The fours named by
// rank and kicker are told apart in hands without a wild card only, as the bonus games
// that pay them have none.
HandKindSet HandKindsOf(const HandCards& hand, WildCards wild);
