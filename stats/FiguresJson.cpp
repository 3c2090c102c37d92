/*
 * Streams the figures as a single JSON object without line breaks, its members in a fixed order,
 * with nested objects for the double-ups and the holds. Two small wrapper types choose the text
 * through operator<<: Key for a member's name, ExactNumber for a double. The counts and sums go to
 * the stream directly, so its number format still applies to them. Hold masks are turned into
 * lists of slots before they are written.
 */
#include "FiguresJson.h"

#include "JsonArray.h"
#include "StatisticsKeys.h"

#include <charconv>
#include <span>

namespace {

// The shortest text that reads back as the same double, whatever the stream's format.
struct ExactNumber {
    double value;
};

std::ostream& operator<<(std::ostream& out, ExactNumber number)
{
    // Room enough without checking for an error: the shortest form of a double takes at most 24
    // characters, as in -2.2250738585072014e-308. No terminating zero is written, hence the length
    // below.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number.value).ptr;
    return out.write(text, end - text);
}

// `"name":`, the start of an object's member.
struct Key {
    const char* name;
};

// The name goes out unescaped, so it must hold no quote or backslash.
std::ostream& operator<<(std::ostream& out, Key key) { return out << '"' << key.name << "\":"; }

} // namespace

std::vector<int> SlotsOfMask(unsigned mask)
{
    // In ascending order: mask 18 (bits 1 and 4) gives 2 and 5, mask 0 an empty list. Bits above
    // the fifth are ignored.
    std::vector<int> slots;
    for (int slot = 1; slot <= 5; ++slot)
        if (mask & (1u << (slot - 1)))
            slots.push_back(slot);
    return slots;
}

void WriteFiguresJson(std::ostream& out, const PlayFigures& figures, int categories)
{
    using K = StatisticsKeys;
    out << '{' << Key{K::Hands} << figures.hands
        << ',' << Key{K::Staked} << figures.staked
        << ',' << Key{K::Paid} << figures.paid
        << ',' << Key{K::Net} << figures.Net()
        << ',' << Key{K::Return} << ExactNumber{figures.Return()}
        << ',' << Key{K::FinalHands};
    // `categories` must not exceed the array's size. Ten of them write indexes 0 to 9, the hands
    // that paid nothing first.
    WriteJsonArray(out, std::span(figures.finalHands).first(std::size_t(categories)));
    out << ',' << Key{K::BestFinalHand} << figures.bestFinalHand
        << ',' << Key{K::BiggestPayout} << figures.biggestPayout
        << ',' << Key{K::DoubleUps}
        << '{' << Key{K::Offered} << figures.doubleUpsOffered
        << ',' << Key{K::Taken} << figures.doubleUpsTaken
        << ',' << Key{K::Won} << figures.doubleUpsWon
        << ',' << Key{K::Lost} << figures.doubleUpsLost
        << ',' << Key{K::Net} << figures.doubleUpNet << '}'
        << ',' << Key{K::Holds}
        << '{' << Key{K::Best} << figures.bestHolds
        << ',' << Key{K::Other} << figures.otherHolds
        << ',' << Key{K::GivenAway} << ExactNumber{figures.givenAway}
        << ',' << Key{K::Costliest}
        << '{' << Key{K::Dealt};
    WriteJsonArray(out, figures.costliest.dealt);
    out << ',' << Key{K::Held};
    WriteJsonArray(out, SlotsOfMask(figures.costliest.held));
    out << ',' << Key{K::Best};
    WriteJsonArray(out, SlotsOfMask(figures.costliest.best));
    // The braces close the costliest hold, the holds and the whole object.
    out << ',' << Key{K::Cost} << ExactNumber{figures.costliest.cost} << "}}}";
}
