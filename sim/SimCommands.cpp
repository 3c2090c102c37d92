#include "SimCommands.h"

#include "game/Deck.h"
#include "game/HandEvaluator.h"
#include "stats/JsonArray.h"

#include <array>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Five codes in 1..52 and nothing else on the line.
bool ParseHand(const std::string& line, HandCards& hand)
{
    std::istringstream fields(line);
    for (CardCode& card : hand) {
        long long code = 0;
        if (!(fields >> code) || code < 1 || code > DeckSize)
            return false;
        card = static_cast<CardCode>(code);
    }
    std::string rest;
    return !(fields >> rest);
}

} // namespace

int RunEval(std::istream& in, std::ostream& out, std::ostream& err)
{
    HandCards hand{};
    std::string line;
    for (long long lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (!ParseHand(line, hand)) {
            out.flush();
            err << "qntaro-sim eval: line " << lineNumber
                << ": expected five card codes from 1 to 52\n";
            return ExitBadInput;
        }
        out << HandEvaluator::Category(hand) << '\n';
    }
    return ExitOk;
}

std::unique_ptr<Clock> MakeClock(const std::optional<std::uint64_t>& seed)
{
    if (seed)
        return std::make_unique<TickingClock>(*seed);
    return std::make_unique<SystemClock>();
}

int RunDeal(const DealOptions& options, std::ostream& out)
{
    const std::unique_ptr<Clock> clock = MakeClock(options.seed);
    MersenneRandom random;
    Deck deck(*clock, random);

    std::array<std::int64_t, 10> categories{};
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t dealt = 0; dealt < options.hands; ++dealt) {
        // As the deck click deals: a fresh ordered deck, shuffled, from the carried position.
        deck.Fill();
        deck.Shuffle();
        const HandCards hand = deck.DealHand();
        const int category = HandEvaluator::Category(hand);
        ++categories[static_cast<std::size_t>(category)];
        if (options.print) {
            for (const CardCode card : hand)
                out << card << ' ';
            out << category << '\n';
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    out << "{\"hands\":" << options.hands << ",\"categories\":";
    WriteJsonArray(out, categories);
    out << ",\"seconds\":" << std::fixed << std::setprecision(6) << seconds
        << ",\"hands_per_second\":" << std::setprecision(1)
        << (seconds > 0 ? static_cast<double>(options.hands) / seconds : 0.0) << "}\n";
    return ExitOk;
}
