// qntaro-sim hint and analyze: the exact value of holds, and of a whole pay table.
#include "SimCommands.h"

#include "stats/JsonArray.h"
#include "strategy/DrawCounts.h"
#include "strategy/HoldValue.h"
#include "strategy/Parallel.h"
#include "strategy/PayTableReturn.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iomanip>
#include <ostream>
#include <span>
#include <string>

namespace {

using Strategy::HoldValue;

// A final hand as the analysis names it in a line of its own: "royal flush".
std::string CategoryName(const PayTable& payTable, int category)
{
    if (category == 0)
        return "no paying hand";
    std::string name(payTable.RowName(category));
    name.front() = char(std::tolower(static_cast<unsigned char>(name.front())));
    return name;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string HeldCodes(const HoldValue& hold, const Strategy::DealtHand& hand, const char* separator)
{
    std::string codes;
    for (int slot = 1; slot <= HandSize; ++slot)
        if (hold.Holds(slot))
            codes += (codes.empty() ? "" : separator) + std::to_string(hand[std::size_t(slot) - 1]);
    return codes;
}

std::string HoldLine(const HoldValue& hold, const Strategy::DealtHand& hand)
{
    const std::string codes = HeldCodes(hold, hand, " ");
    return codes.empty() ? "nothing" : codes;
}

} // namespace

int RunHint(const HintOptions& options, std::ostream& out)
{
    const auto start = std::chrono::steady_clock::now();
    const PayTable payTable = options.payTable.value_or(PayTable::Classic());
    const Strategy::DrawCounts counts(payTable);
    const auto holds = Strategy::ValueHolds(counts, payTable, options.hand);
    const double seconds = SecondsSince(start);

    const HoldValue& best = holds.front();
    out << std::fixed << std::setprecision(9);
    out << "best hold: " << HoldLine(best, options.hand) << " (" << best.held
        << (best.held == 1 ? " card" : " cards") << "), expected payout "
        << best.ExpectedPayout() << " per unit staked\n";
    if (options.all)
        for (std::size_t rank = 0; rank < holds.size(); ++rank)
            out << std::setw(2) << rank + 1 << ". " << holds[rank].ExpectedPayout() << "  hold "
                << HoldLine(holds[rank], options.hand) << '\n';
    out << "{\"best\":[" << HeldCodes(best, options.hand, ",") << "],\"ev\":"
        << best.ExpectedPayout() << ",\"seconds\":" << std::setprecision(6) << seconds << "}\n";
    return ExitOk;
}

int RunAnalyze(const AnalyzeOptions& options, std::ostream& out)
{
    const auto start = std::chrono::steady_clock::now();
    const unsigned threads = options.threads.value_or(Strategy::UsefulThreads());
    const PayTable payTable = options.payTable.value_or(PayTable::Classic());
    const Strategy::DrawCounts counts(payTable);
    const Strategy::PayTableReturn result = Strategy::AnalyzePayTable(counts, payTable, threads);
    const double doubleUp = Strategy::DoubleUpPickValue();
    const double seconds = SecondsSince(start);

    if (options.casinoGame)
        out << "game: " << options.casinoGame->name << '\n';
    out << "pay table (" << CategoryName(payTable, 1) << " to "
        << CategoryName(payTable, payTable.Rows()) << "):";
    for (int category = 1; category < payTable.Categories(); ++category)
        out << ' ' << payTable.multiplier[std::size_t(category)];
    out << "\nreturn under the best hold of every deal: " << std::fixed << std::setprecision(12)
        << result.expectedReturn << " per unit staked\nfinal hands:\n";
    std::size_t nameWidth = 16;
    for (int category = 0; category < payTable.Categories(); ++category)
        nameWidth = std::max(nameWidth, CategoryName(payTable, category).size());
    for (int category = 1; category <= payTable.Categories(); ++category) {
        const int c = category % payTable.Categories(); // no paying hand last
        out << "  " << std::left << std::setw(int(nameWidth)) << CategoryName(payTable, c) << std::right << ' '
            << result.finalHands[std::size_t(c)] << '\n';
    }
    const double variance = Strategy::ResultVariance(result, payTable);
    if (options.casinoGame)
        out << "variance of a hand's result: " << std::setprecision(6) << variance
            << " (in units of the stake)\n";
    out << "double-up, one pick: " << std::setprecision(9) << doubleUp
        << " per unit at stake (" << (doubleUp < 1 ? "less than" : "at least")
        << " what it risks)\n";
    out << "{\"return\":" << std::setprecision(12) << result.expectedReturn << ",\"categories\":";
    WriteJsonArray(out, std::span(result.finalHands).first(std::size_t(payTable.Categories())));
    if (options.casinoGame)
        out << ",\"variance\":" << std::setprecision(9) << variance;
    out << ",\"seconds\":" << std::setprecision(6) << seconds << "}\n";
    return ExitOk;
}
