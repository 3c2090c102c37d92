#include "FiguresJson.h"

#include "JsonArray.h"

#include <charconv>

namespace {

// The shortest text that reads back as the same double, whatever the stream's format.
struct ExactNumber {
    double value;
};

std::ostream& operator<<(std::ostream& out, ExactNumber number)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number.value).ptr;
    return out.write(text, end - text);
}

} // namespace

std::vector<int> SlotsOfMask(unsigned mask)
{
    std::vector<int> slots;
    for (int slot = 1; slot <= 5; ++slot)
        if (mask & (1u << (slot - 1)))
            slots.push_back(slot);
    return slots;
}

void WriteFiguresJson(std::ostream& out, const PlayFigures& figures)
{
    out << "{\"hands\":" << figures.hands << ",\"staked\":" << figures.staked
        << ",\"paid\":" << figures.paid << ",\"net\":" << figures.Net()
        << ",\"return\":" << ExactNumber{figures.Return()} << ",\"final_hands\":";
    WriteJsonArray(out, figures.finalHands);
    out << ",\"best_final_hand\":" << figures.bestFinalHand
        << ",\"biggest_payout\":" << figures.biggestPayout
        << ",\"double_ups\":{\"offered\":" << figures.doubleUpsOffered
        << ",\"taken\":" << figures.doubleUpsTaken << ",\"won\":" << figures.doubleUpsWon
        << ",\"lost\":" << figures.doubleUpsLost << ",\"net\":" << figures.doubleUpNet
        << "},\"holds\":{\"best\":" << figures.bestHolds << ",\"other\":" << figures.otherHolds
        << ",\"given_away\":" << ExactNumber{figures.givenAway} << ",\"costliest\":{\"dealt\":";
    WriteJsonArray(out, figures.costliest.dealt);
    out << ",\"held\":";
    WriteJsonArray(out, SlotsOfMask(figures.costliest.held));
    out << ",\"best\":";
    WriteJsonArray(out, SlotsOfMask(figures.costliest.best));
    out << ",\"cost\":" << ExactNumber{figures.costliest.cost} << "}}}";
}
