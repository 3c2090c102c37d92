#include "PatternWords.h"

#include "game/TranslatableText.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Strategy {

std::string RankLetters(RankSet ranks)
{
    static constexpr std::array<std::string_view, 13> Letters{"A", "2", "3", "4", "5", "6", "7",
                                                              "8", "9", "10", "J", "Q", "K"};
    std::string letters;
    if (ranks & RankBit(1))
        letters += Letters[0];
    for (int rank = 13; rank >= 2; --rank)
        if (ranks & RankBit(rank))
            letters += Letters[std::size_t(rank - 1)];
    return letters;
}

namespace {

std::string_view GroupOf(const HoldPattern& pattern, WildCards wild)
{
    if (wild == WildCards::Joker)
        return pattern.wilds == 0 ? TRANSLATABLE("ChartLines", "No joker")
                                  : TRANSLATABLE("ChartLines", "Joker");
    if (wild != WildCards::Deuces)
        return {};
    static constexpr std::array<std::string_view, 5> Groups{
        TRANSLATABLE("ChartLines", "No deuce"), TRANSLATABLE("ChartLines", "One deuce"),
        TRANSLATABLE("ChartLines", "Two deuces"), TRANSLATABLE("ChartLines", "Three deuces"),
        TRANSLATABLE("ChartLines", "Four deuces")};
    return Groups[std::size_t(std::clamp<int>(pattern.wilds, 0, 4))];
}

// A rank set named in words: "aces", "2s-4s".
using Argument = PatternWords::Argument;
using Arguments = std::vector<Argument>;
Argument Number(int number) { return {Argument::Kind::Number, number}; }
Argument RankWords(RankSet ranks) { return {Argument::Kind::RankNames, ranks}; }
Argument Letters(RankSet ranks) { return {Argument::Kind::RankLetters, ranks}; }

std::string_view KindPhrase(const HoldPattern& p, const ChartRules& rules, Arguments& arguments)
{
    if (p.cards == 2) {
        if (p.ranks == 0)
            return TRANSLATABLE("ChartLines", "Any pair");
        if (p.ranks == rules.highRanks)
            return TRANSLATABLE("ChartLines", "High pair");
        if (std::popcount(p.ranks) > 1)
            return TRANSLATABLE("ChartLines", "Low pair");
        arguments.push_back(RankWords(p.ranks));
        return TRANSLATABLE("ChartLines", "Pair of %1");
    }
    if (p.ranks != 0)
        arguments.push_back(RankWords(p.ranks));
    switch (p.cards) {
    case 3:
        return p.ranks == 0 ? TRANSLATABLE("ChartLines", "Three of a kind")
                            : TRANSLATABLE("ChartLines", "Three %1");
    case 4:
        return p.ranks == 0 ? TRANSLATABLE("ChartLines", "Four of a kind")
                            : TRANSLATABLE("ChartLines", "Four %1");
    default:
        return TRANSLATABLE("ChartLines", "Five of a kind");
    }
}

std::string_view DrawPhrase(const HoldPattern& p, Arguments& arguments)
{
    using enum HoldShape;
    const bool highs = p.highCards != HoldPattern::Any;
    const bool gaps = p.gaps != HoldPattern::Any;
    const bool oneHigh = p.highCards == 1;
    const bool oneGap = p.gaps == 1;
    arguments.push_back(Number(p.cards));
    if (highs)
        arguments.push_back(Number(p.highCards));
    if (gaps)
        arguments.push_back(Number(p.gaps));
    switch (p.shape) {
    case RoyalDraw:
        if (p.ranks != 0) {
            arguments = {Letters(p.ranks)};
            if (p.suitThrown == 1)
                return TRANSLATABLE("ChartLines", "%1 suited, another card of the suit thrown");
            if (p.suitThrown == 0)
                return TRANSLATABLE("ChartLines", "%1 suited, no other card of the suit");
            return TRANSLATABLE("ChartLines", "%1 suited");
        }
        if (p.aceAndTen)
            return p.suitThrown == 1 ? TRANSLATABLE("ChartLines", "%1 to a royal flush with the ace and the 10, another card of the suit thrown")
                 : p.suitThrown == 0 ? TRANSLATABLE("ChartLines", "%1 to a royal flush with the ace and the 10, no other card of the suit")
                                     : TRANSLATABLE("ChartLines", "%1 to a royal flush with the ace and the 10");
        if (p.suitThrown == 1)
            return TRANSLATABLE("ChartLines", "%1 to a royal flush, another card of the suit thrown");
        if (p.suitThrown == 0)
            return TRANSLATABLE("ChartLines", "%1 to a royal flush, no other card of the suit");
        if (highs)
            return oneHigh ? TRANSLATABLE("ChartLines", "%1 to a royal flush with 1 high card")
                           : TRANSLATABLE("ChartLines", "%1 to a royal flush with %2 high cards");
        return TRANSLATABLE("ChartLines", "%1 to a royal flush");
    case StraightFlushDraw:
        if (p.consecutive == 1 || p.lowest != 0) {
            arguments = {Number(p.cards)};
            if (p.lowest != 0)
                arguments.push_back(Number(p.lowest));
            if (p.consecutive == 1)
                return p.lowest != 0 ? TRANSLATABLE("ChartLines", "%1 to a straight flush, the cards in a row from %2 up")
                                     : TRANSLATABLE("ChartLines", "%1 to a straight flush, the cards in a row");
            return TRANSLATABLE("ChartLines", "%1 to a straight flush from %2 up");
        }
        if (p.outside == 1)
            return TRANSLATABLE("ChartLines", "%1 to an outside straight flush");
        if (p.outside == 0)
            return TRANSLATABLE("ChartLines", "%1 to an inside straight flush");
        if (p.highsCoverGaps)
            return TRANSLATABLE("ChartLines", "%1 to a straight flush, no more gaps than high cards");
        if (highs && gaps)
            return oneHigh ? (oneGap ? TRANSLATABLE("ChartLines", "%1 to a straight flush with 1 high card and 1 gap")
                                     : TRANSLATABLE("ChartLines", "%1 to a straight flush with 1 high card and %3 gaps"))
                           : (oneGap ? TRANSLATABLE("ChartLines", "%1 to a straight flush with %2 high cards and 1 gap")
                                     : TRANSLATABLE("ChartLines", "%1 to a straight flush with %2 high cards and %3 gaps"));
        if (highs)
            return oneHigh ? TRANSLATABLE("ChartLines", "%1 to a straight flush with 1 high card")
                           : TRANSLATABLE("ChartLines", "%1 to a straight flush with %2 high cards");
        if (gaps)
            return oneGap ? TRANSLATABLE("ChartLines", "%1 to a straight flush with 1 gap")
                          : TRANSLATABLE("ChartLines", "%1 to a straight flush with %2 gaps");
        return TRANSLATABLE("ChartLines", "%1 to a straight flush");
    case FlushDraw:
        if (highs)
            return oneHigh ? TRANSLATABLE("ChartLines", "%1 to a flush with 1 high card")
                           : TRANSLATABLE("ChartLines", "%1 to a flush with %2 high cards");
        return TRANSLATABLE("ChartLines", "%1 to a flush");
    case StraightDraw:
        if (p.lowest != 0) {
            arguments = {Number(p.cards), Number(p.lowest)};
            return p.outside == 1 ? TRANSLATABLE("ChartLines", "%1 to an outside straight from %2 up")
                 : p.outside == 0 ? TRANSLATABLE("ChartLines", "%1 to an inside straight from %2 up")
                                  : TRANSLATABLE("ChartLines", "%1 to a straight from %2 up");
        }
        if (gaps)
            return oneGap ? TRANSLATABLE("ChartLines", "%1 to a straight with 1 gap")
                          : TRANSLATABLE("ChartLines", "%1 to a straight with %2 gaps");
        if (p.outside == 1)
            return !highs ? TRANSLATABLE("ChartLines", "%1 to an outside straight")
                : oneHigh ? TRANSLATABLE("ChartLines", "%1 to an outside straight with 1 high card")
                          : TRANSLATABLE("ChartLines", "%1 to an outside straight with %2 high cards");
        if (p.outside == 0)
            return !highs ? TRANSLATABLE("ChartLines", "%1 to an inside straight")
                : oneHigh ? TRANSLATABLE("ChartLines", "%1 to an inside straight with 1 high card")
                          : TRANSLATABLE("ChartLines", "%1 to an inside straight with %2 high cards");
        return !highs ? TRANSLATABLE("ChartLines", "%1 to a straight")
            : oneHigh ? TRANSLATABLE("ChartLines", "%1 to a straight with 1 high card")
                      : TRANSLATABLE("ChartLines", "%1 to a straight with %2 high cards");
    default:
        return {};
    }
}

std::string_view HighCardsPhrase(const HoldPattern& p, Arguments& arguments)
{
    if (p.ranks != 0) {
        arguments.push_back(Letters(p.ranks));
        if (p.cards == 1)
            return p.suitThrown == 1 ? TRANSLATABLE("ChartLines", "%1 alone, another card of its suit thrown")
                 : p.suitThrown == 0 ? TRANSLATABLE("ChartLines", "%1 alone, no other card of its suit")
                                     : TRANSLATABLE("ChartLines", "%1 alone");
        if (p.suitThrown == 1)
            return TRANSLATABLE("ChartLines", "%1 suited, another card of the suit thrown");
        if (p.suitThrown == 0)
            return TRANSLATABLE("ChartLines", "%1 suited, no other card of the suit");
        return p.suited == 1 ? TRANSLATABLE("ChartLines", "%1 suited")
                             : TRANSLATABLE("ChartLines", "%1 unsuited");
    }
    if (p.cards == 1)
        return TRANSLATABLE("ChartLines", "One high card");
    arguments.push_back(Number(p.cards));
    if (p.suited == 1)
        return TRANSLATABLE("ChartLines", "%1 suited high cards");
    if (p.suited == 0)
        return TRANSLATABLE("ChartLines", "%1 unsuited high cards");
    return TRANSLATABLE("ChartLines", "%1 high cards");
}

} // namespace

PatternWords WordsOf(const HoldPattern& p, const ChartRules& rules)
{
    PatternWords words;
    words.group = GroupOf(p, rules.wild);
    switch (p.shape) {
    case HoldShape::Pat:
        words.arguments.push_back({Argument::Kind::Row, p.row});
        words.phrase = p.orBetter ? TRANSLATABLE("ChartLines", "%1 or better") : std::string_view("%1");
        break;
    case HoldShape::Kind:
        words.phrase = KindPhrase(p, rules, words.arguments);
        break;
    case HoldShape::TwoPair:
        words.phrase = TRANSLATABLE("ChartLines", "Two pair");
        break;
    case HoldShape::Made:
        if (p.row == rules.payTable.Rows()) {
            words.phrase = TRANSLATABLE("ChartLines", "Any paying hand");
        } else {
            words.arguments.push_back({Argument::Kind::Row, p.row});
            words.phrase = TRANSLATABLE("ChartLines", "%1 or better");
        }
        break;
    case HoldShape::HighCards:
        words.phrase = HighCardsPhrase(p, words.arguments);
        break;
    case HoldShape::WildOnly:
        words.phrase = rules.wild == WildCards::Joker ? TRANSLATABLE("ChartLines", "The joker alone")
            : p.cards == 1                            ? TRANSLATABLE("ChartLines", "The deuce alone")
                                                      : TRANSLATABLE("ChartLines", "The deuces alone");
        break;
    default:
        words.phrase = DrawPhrase(p, words.arguments);
        break;
    }
    if (p.straightThrown == 1)
        words.qualifier = TRANSLATABLE("ChartLines", ", a card for the straight thrown");
    else if (p.straightThrown == 0)
        words.qualifier = TRANSLATABLE("ChartLines", ", no card for the straight thrown");
    return words;
}

namespace {

std::string EnglishRankWords(RankSet ranks)
{
    if (ranks == LowFourRanks)
        return "2s-4s";
    if (ranks == HighFourRanks)
        return "5s-Ks";
    static constexpr std::array<std::string_view, 13> Plural{
        "aces", "2s", "3s", "4s", "5s", "6s", "7s", "8s", "9s", "10s", "jacks", "queens", "kings"};
    return std::string(Plural[std::size_t(std::countr_zero(ranks))]);
}

} // namespace

std::string PatternText(const HoldPattern& pattern, const ChartRules& rules)
{
    const PatternWords words = WordsOf(pattern, rules);
    std::vector<std::string> values;
    for (const PatternWords::Argument& argument : words.arguments) {
        switch (argument.kind) {
        case PatternWords::Argument::Kind::Row:
            values.emplace_back(rules.payTable.RowName(argument.value));
            break;
        case PatternWords::Argument::Kind::RankLetters:
            values.push_back(RankLetters(RankSet(argument.value)));
            break;
        case PatternWords::Argument::Kind::RankNames:
            values.push_back(EnglishRankWords(RankSet(argument.value)));
            break;
        default:
            values.push_back(std::to_string(argument.value));
        }
    }
    std::string text;
    if (!words.group.empty()) {
        text.append(words.group);
        text.append(": ");
    }
    for (std::size_t i = 0; i < words.phrase.size(); ++i) {
        const char c = words.phrase[i];
        const std::size_t which = i + 1 < words.phrase.size() ? std::size_t(words.phrase[i + 1] - '1') : 99;
        if (c == '%' && which < values.size()) {
            text.append(values[which]);
            ++i;
        } else {
            text.push_back(c);
        }
    }
    text.append(words.qualifier);
    return text;
}

} // namespace Strategy
