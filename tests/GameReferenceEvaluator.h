// The reference for the casino games' rows: plain rank counting, each wild card tried as
// every rank, to check the game's evaluator against over every hand of a deck.
#pragma once

#include "game/HandKinds.h"
#include "game/PayTable.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>

namespace ReferenceEvaluator {

// The hands a pay row can name that five cards of known ranks (1 ace .. 13 king, five of
// one rank allowed: wild cards stand for any card) make. `flush`: all of one suit;
// `wilds`: how many of them stood for other cards; `fourDeuces`: the cards were four wild
// deuces and one more.
inline HandKindSet KindsOfRanks(std::array<int, 5> ranks, bool flush, int wilds, bool fourDeuces)
{
    std::array<int, 14> counts{};
    for (const int rank : ranks)
        ++counts[std::size_t(rank)];
    std::sort(ranks.begin(), ranks.end());
    std::array<int, 14> byCount = counts;
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    const bool distinct = byCount[0] == 1;
    const bool aceHigh = ranks == std::array<int, 5>{1, 10, 11, 12, 13};
    const bool straight = distinct && (ranks[4] - ranks[0] == 4 || aceHigh);

    HandKindSet kinds = 0;
    const auto add = [&kinds](bool holds, HandKind kind) {
        if (holds)
            kinds |= KindBit(kind);
    };
    add(flush && aceHigh && wilds == 0, HandKind::RoyalFlush);
    add(fourDeuces, HandKind::FourDeuces);
    add(flush && aceHigh && wilds > 0, HandKind::WildRoyalFlush);
    add(byCount[0] == 5, HandKind::FiveOfAKind);
    add(flush && straight, HandKind::StraightFlush);
    add(byCount[0] >= 4, HandKind::FourOfAKind);
    if (byCount[0] == 4 && wilds == 0) {
        int quads = 0, kicker = 0;
        for (int rank = 1; rank <= 13; ++rank) {
            if (counts[std::size_t(rank)] == 4) quads = rank;
            if (counts[std::size_t(rank)] == 1) kicker = rank;
        }
        add(quads == 1 && kicker >= 2 && kicker <= 4, HandKind::FourAcesWithLowKicker);
        add(quads >= 2 && quads <= 4 && kicker <= 4, HandKind::FourLowWithLowKicker);
        add(quads == 1, HandKind::FourAces);
        add(quads >= 2 && quads <= 4, HandKind::FourLow);
        add(quads >= 5, HandKind::FourHigh);
    }
    add(byCount[0] == 3 && byCount[1] == 2, HandKind::FullHouse);
    add(flush, HandKind::Flush);
    add(straight, HandKind::Straight);
    add(byCount[0] >= 3, HandKind::ThreeOfAKind);
    add(byCount[0] == 2 && byCount[1] == 2, HandKind::TwoPair);
    const auto pairOf = [&counts](std::initializer_list<int> ranksNamed) {
        return std::any_of(ranksNamed.begin(), ranksNamed.end(),
                           [&counts](int rank) { return counts[std::size_t(rank)] == 2; });
    };
    add(byCount[0] == 2 && pairOf({1, 11, 12, 13}), HandKind::JacksOrBetter);
    add(byCount[0] == 2 && pairOf({1, 13}), HandKind::KingsOrBetter);
    return kinds;
}

// The row of five distinct codes (53: the joker) under any game's rows, worked out by
// trying every rank for each wild card, each wild card taking the natural cards' suit, and
// keeping the best row found.
inline int GameCategory(const std::array<int, 5>& codes, const PayTable& table)
{
    std::array<int, 5> ranks{};
    int naturals = 0, wilds = 0, suit = -1;
    bool flush = true;
    for (const int code : codes) {
        const int rank = code == 53 ? 0 : (code - 1) % 13 + 1;
        const bool wild = (table.wild == WildCards::Joker && code == 53)
            || (table.wild == WildCards::Deuces && rank == 2);
        if (wild) {
            ++wilds;
            continue;
        }
        const int codeSuit = (code - 1) / 13;
        flush = flush && (suit < 0 || codeSuit == suit);
        suit = codeSuit;
        ranks[std::size_t(naturals++)] = rank;
    }
    const bool fourDeuces = table.wild == WildCards::Deuces && wilds == 4;
    int best = 0; // none found yet
    const auto score = [&](const std::array<int, 5>& tried) {
        const HandKindSet kinds = KindsOfRanks(tried, flush, wilds, fourDeuces);
        for (int row = 1; row < table.Categories(); ++row)
            if (kinds & KindBit(table.kind[std::size_t(row)])) {
                if (best == 0 || row < best)
                    best = row;
                return;
            }
    };
    // The wild cards' ranks, ascending among themselves: their order does not matter.
    std::array<int, 5> tried = ranks;
    const auto assign = [&](auto& self, int place, int lowest) -> void {
        if (place == 5) {
            score(tried);
            return;
        }
        for (int rank = lowest; rank <= 13; ++rank) {
            tried[std::size_t(place)] = rank;
            self(self, place + 1, rank);
        }
    };
    assign(assign, naturals, 1);
    return best;
}

} // namespace ReferenceEvaluator
