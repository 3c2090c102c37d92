/*
 * Answers questions about a table's rows from its plain data: whether they are the classic ones,
 * what they pay at a stake and how they read.
 */
#include "PayTable.h"

#include "CardCode.h"
#include "TranslatableText.h"

#include <algorithm>
#include <cassert>

PayTable PayTable::Classic()
{
    return {{0, 500, 200, 100, 50, 20, 10, 5, 3, 2}};
}

int PayTable::DeckCards() const
{
    return wild == WildCards::Joker ? DeckSize + 1 : DeckSize;
}

bool PayTable::HasClassicRows() const
{
    const PayTable classic;
    // Row 0 names no hand and is skipped. The counts are compared first, so both ranges have equal
    // length.
    return wild == WildCards::None && categories == classic.categories
        && std::equal(kind.begin() + 1, kind.begin() + categories, classic.kind.begin() + 1);
}

std::int64_t PayTable::MultiplierAt(int category, std::int32_t stake) const
{
    assert(category >= 0 && category < categories);
    // With five full-stake coins and a multiplier of 800, a stake of 3 pays 250 per coin and a
    // stake of 5 pays 800. The minimum keeps a smaller multiplier from being raised.
    if (category == 1 && kind[1] == HandKind::RoyalFlush && fullStakeCoins > 0
        && stake < fullStakeCoins)
        return std::min(multiplier[1], RoyalPerCoinBelowFullStake);
    return multiplier[std::size_t(category)];
}

PayTable PayTable::AtStake(std::int32_t stake) const
{
    PayTable table = *this;
    table.multiplier[1] = MultiplierAt(1, stake);
    return table;
}

std::string_view PayTable::RowName(int category) const
{
    assert(category >= 0 && category < categories);
    return category == 0 ? std::string_view(TRANSLATABLE("HandNames", "No win"))
                         : HandKindName(kind[std::size_t(category)], wild);
}

std::string PayTable::Caption(int category) const
{
    assert(category >= 1 && category < categories);
    std::string caption(RowName(category));
    caption += " - ";
    // The stored multiplier is shown, so a short stake's royal needs a table from AtStake.
    caption += std::to_string(multiplier[std::size_t(category)]);
    caption += " : 1";
    return caption;
}
