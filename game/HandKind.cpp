/*
 * Looks up the label of a pay row's hand in a table indexed by the kind's enum value, after a
 * check that gives the royal flush another name in games with wild cards.
 */
#include "HandKind.h"

#include "TranslatableText.h"

#include <array>

std::string_view HandKindName(HandKind kind, WildCards wild)
{
    // The order must follow HandKind's declaration order, so a new kind needs its name at the same
    // position. A name missing from the list still compiles and leaves the last kinds with empty
    // text.
    static constexpr std::array<std::string_view, HandKindCount> Names{
        TRANSLATABLE("HandNames", "Royal flush"),
        TRANSLATABLE("HandNames", "Four deuces"),
        TRANSLATABLE("HandNames", "Wild royal flush"),
        TRANSLATABLE("HandNames", "Five of a kind"),
        TRANSLATABLE("HandNames", "Straight flush"),
        TRANSLATABLE("HandNames", "Four aces + 2-4"),
        TRANSLATABLE("HandNames", "Four 2s-4s + A-4"),
        TRANSLATABLE("HandNames", "Four aces"),
        TRANSLATABLE("HandNames", "Four 2s-4s"),
        TRANSLATABLE("HandNames", "Four 5s-Ks"),
        TRANSLATABLE("HandNames", "Four of a kind"),
        TRANSLATABLE("HandNames", "Full house"),
        TRANSLATABLE("HandNames", "Flush"),
        TRANSLATABLE("HandNames", "Straight"),
        TRANSLATABLE("HandNames", "Three of a kind"),
        TRANSLATABLE("HandNames", "Two pair"),
        TRANSLATABLE("HandNames", "Jacks or better"),
        TRANSLATABLE("HandNames", "Kings or better")};
    if (kind == HandKind::RoyalFlush && wild != WildCards::None)
        return TRANSLATABLE("HandNames", "Natural royal flush");
    return Names[std::size_t(kind)];
}
