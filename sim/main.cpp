// qntaro-sim: the game engine on the console, for checks and measurements.
#include "SimCommands.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* Usage =
    "Usage:\n"
    "  qntaro-sim eval\n"
    "      Reads lines of five card codes (1..52, separated by blanks) from standard\n"
    "      input and prints the hand category 0..9 of each line, one per line\n"
    "      (1 royal flush ... 9 jacks or better, 0 no paying hand).\n"
    "  qntaro-sim deal --hands N [--seed S] [--print]\n"
    "      Plays N deals as the game does: a fresh deck, shuffled, five cards by the\n"
    "      dealing rule, the deck position carried from deal to deal.\n"
    "      --seed S  replaces the clock by a fake one that starts at S, so the same\n"
    "                seed gives the same output\n"
    "      --print   prints each hand: its five codes, then its category\n"
    "      Always ends with one JSON line:\n"
    "      {\"hands\":N,\"categories\":[c0,...,c9],\"seconds\":T,\"hands_per_second\":R}\n"
    "  qntaro-sim --help\n"
    "      Shows this text.\n";

int Fail(const std::string& message)
{
    std::cerr << "qntaro-sim: " << message << " (see qntaro-sim --help)\n";
    return ExitBadInput;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

int Deal(const std::vector<std::string_view>& args)
{
    DealOptions options;
    bool haveHands = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--print") {
            options.print = true;
        } else if (arg == "--hands") {
            if (!hasValue || !ParseNumber(args[++i], options.hands) || options.hands < 1)
                return Fail("--hands needs a whole number of at least 1");
            haveHands = true;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!hasValue || !ParseNumber(args[++i], seed))
                return Fail("--seed needs a whole number from 0 to 18446744073709551615");
            options.seed = seed;
        } else {
            return Fail("unknown argument to deal: '" + std::string(arg) + "'");
        }
    }
    if (!haveHands)
        return Fail("deal needs --hands N");
    return RunDeal(options, std::cout);
}

} // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty())
        return Fail("no command given");
    const std::string_view command = args.front();
    const std::vector<std::string_view> rest(args.begin() + 1, args.end());

    const auto asksForHelp = [](std::string_view arg) { return arg == "--help" || arg == "-h"; };
    if (std::any_of(args.begin(), args.end(), asksForHelp)) {
        std::cout << Usage;
        return ExitOk;
    }
    if (command == "eval") {
        if (!rest.empty())
            return Fail("eval takes no arguments");
        return RunEval(std::cin, std::cout, std::cerr);
    }
    if (command == "deal")
        return Deal(rest);
    return Fail("unknown command '" + std::string(command) + "'");
}
