// qntaro-sim: the game engine on the console, for checks and measurements.
#include "SimCommands.h"
#include "SimUsage.h"

#include "game/CardCode.h"
#include "game/GameVariant.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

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

// The options deal and play share; each command says which others it takes.
struct CommonOptions {
    std::int64_t hands = 0;
    std::optional<std::uint64_t> seed;
};

// Parses the arguments of a command: --hands and --seed here, the rest by `other`, which
// returns an empty text for an option it took, or the error. Returns the error, if any.
template <typename Other>
std::string ParseOptions(const char* command, const std::vector<std::string_view>& args,
                         CommonOptions& common, Other other)
{
    bool haveHands = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const std::optional<std::string_view> value =
            i + 1 < args.size() ? std::optional(args[i + 1]) : std::nullopt;
        if (arg == "--hands") {
            if (!value || !ParseNumber(*value, common.hands) || common.hands < 1)
                return "--hands needs a whole number of at least 1";
            haveHands = true;
            ++i;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value || !ParseNumber(*value, seed))
                return "--seed needs a whole number from 0 to 18446744073709551615";
            common.seed = seed;
            ++i;
        } else if (std::string error = other(arg, value, i); !error.empty()) {
            return error;
        }
    }
    return haveHands ? std::string() : std::string(command) + " needs --hands N";
}

std::string UnknownArgument(const char* command, std::string_view arg)
{
    return "unknown argument to " + std::string(command) + ": '" + std::string(arg) + "'";
}

int Deal(const std::vector<std::string_view>& args)
{
    CommonOptions common;
    bool print = false;
    const std::string error = ParseOptions("deal", args, common,
        [&](std::string_view arg, std::optional<std::string_view>, std::size_t&) -> std::string {
            if (arg != "--print")
                return UnknownArgument("deal", arg);
            print = true;
            return {};
        });
    if (!error.empty())
        return Fail(error);
    return RunDeal({common.hands, common.seed, print}, std::cout);
}

std::string GameIds()
{
    std::string ids;
    for (const GameVariant& game : GameVariants())
        ids += (ids.empty() ? "" : ", ") + std::string(game.id);
    return ids;
}

const std::string GameError = "--game needs one of " + GameIds();
const std::string GameAndPayTableError = "--game and --paytable cannot be given together";

// The pay table of `--game`; the classic game's is the default, and leaves the output as it
// has always been.
std::optional<const GameVariant*> ParseGame(std::optional<std::string_view> id)
{
    const GameVariant* game = id ? FindGameVariant(*id) : nullptr;
    if (!game)
        return std::nullopt;
    return game->classic ? nullptr : game;
}

int Play(const std::vector<std::string_view>& args)
{
    CommonOptions common;
    PlayOptions options;
    const std::string error = ParseOptions("play", args, common,
        [&](std::string_view arg, std::optional<std::string_view> value, std::size_t& i) -> std::string {
            if (arg == "--hold") {
                if (value == "all") options.hold = HoldPolicy::All;
                else if (value == "none") options.hold = HoldPolicy::None;
                else if (value == "pairs") options.hold = HoldPolicy::Pairs;
                else if (value == "best") options.hold = HoldPolicy::Best;
                else return "--hold needs all, none, pairs or best";
            } else if (arg == "--stats") {
                options.stats = true;
                return {};
            } else if (arg == "--game") {
                const auto game = ParseGame(value);
                if (!game)
                    return GameError;
                options.game = *game;
            } else if (arg == "--double") {
                if (value == "never") options.doubling = DoublePolicy::Never;
                else if (value == "once") options.doubling = DoublePolicy::Once;
                else if (value == "always") options.doubling = DoublePolicy::Always;
                else return "--double needs never, once or always";
            } else {
                return UnknownArgument("play", arg);
            }
            ++i;
            return {};
        });
    if (!error.empty())
        return Fail(error);
    options.hands = common.hands;
    options.seed = common.seed;
    return RunPlay(options, std::cout, std::cerr);
}

// Nine multipliers, royal flush first, separated by commas.
std::optional<PayTable> ParsePayTable(std::string_view text)
{
    PayTable table;
    for (int category = 1; category < table.Categories(); ++category) {
        const std::size_t comma = text.find(',');
        const bool last = category == table.Categories() - 1;
        if ((comma == std::string_view::npos) != last)
            return std::nullopt;
        std::int64_t& multiplier = table.multiplier[std::size_t(category)];
        if (!ParseNumber(text.substr(0, comma), multiplier) || multiplier < 0
            || multiplier > PayTable::MaxMultiplier)
            return std::nullopt;
        text.remove_prefix(last ? text.size() : comma + 1);
    }
    return table;
}

const std::string PayTableError = "--paytable needs nine whole numbers from 0 to "
    + std::to_string(PayTable::MaxMultiplier) + ", separated by commas";

std::optional<unsigned> ParseThreads(std::string_view text)
{
    unsigned threads = 0;
    if (!ParseNumber(text, threads) || threads < 1 || threads > 64)
        return std::nullopt;
    return threads;
}

const std::string ThreadsError = "--threads needs a whole number from 1 to 64";

std::optional<Strategy::ChartTier> ParseTier(std::optional<std::string_view> text)
{
    return text ? Strategy::TierOfId(*text) : std::nullopt;
}

const std::string TierError = "--tier needs beginner, intermediate or expert";

int Hint(const std::vector<std::string_view>& args)
{
    HintOptions options;
    bool gameGiven = false;
    std::vector<CardCode> cards;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--all") {
            options.all = true;
        } else if (args[i] == "--tier") {
            options.tier = ParseTier(i + 1 < args.size() ? std::optional(args[++i]) : std::nullopt);
            if (!options.tier)
                return Fail(TierError);
        } else if (args[i] == "--paytable") {
            if (gameGiven)
                return Fail(GameAndPayTableError);
            options.payTable = i + 1 < args.size() ? ParsePayTable(args[++i]) : std::nullopt;
            if (!options.payTable)
                return Fail(PayTableError);
        } else if (args[i] == "--game") {
            if (options.payTable)
                return Fail(GameAndPayTableError);
            const auto game = ParseGame(i + 1 < args.size() ? std::optional(args[++i]) : std::nullopt);
            if (!game)
                return Fail(GameError);
            gameGiven = true;
            if (*game)
                options.payTable = (*game)->payTable;
        } else {
            CardCode code = 0;
            if (!ParseNumber(args[i], code) || code < 1 || code > JokerCode)
                return Fail("hint needs five different card codes from 1 to 52 (53, the "
                            "joker, in a game with one), not '" + std::string(args[i]) + "'");
            cards.push_back(code);
        }
    }
    std::vector<CardCode> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    const int deckCards = options.payTable.value_or(PayTable::Classic()).DeckCards();
    if (cards.size() != options.hand.size()
        || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()
        || sorted.back() > deckCards)
        return Fail("hint needs five different card codes from 1 to 52 (53, the joker, in a "
                    "game with one)");
    std::copy(cards.begin(), cards.end(), options.hand.begin());
    return options.tier ? RunChartHint(options, std::cout) : RunHint(options, std::cout);
}

int Analyze(const std::vector<std::string_view>& args)
{
    AnalyzeOptions options;
    bool gameGiven = false;
    for (std::size_t i = 0; i < args.size(); i += 2) { // each option and its value
        const std::optional<std::string_view> value =
            i + 1 < args.size() ? std::optional(args[i + 1]) : std::nullopt;
        if (args[i] == "--paytable") {
            if (gameGiven)
                return Fail(GameAndPayTableError);
            options.payTable = value ? ParsePayTable(*value) : std::nullopt;
            if (!options.payTable)
                return Fail(PayTableError);
        } else if (args[i] == "--game") {
            if (options.payTable)
                return Fail(GameAndPayTableError);
            const auto game = ParseGame(value);
            if (!game)
                return Fail(GameError);
            gameGiven = true;
            if (*game) {
                options.casinoGame = *game;
                options.payTable = (*game)->payTable;
            }
        } else if (args[i] == "--threads") {
            options.threads = value ? ParseThreads(*value) : std::nullopt;
            if (!options.threads)
                return Fail(ThreadsError);
        } else {
            return Fail(UnknownArgument("analyze", args[i]));
        }
    }
    return RunAnalyze(options, std::cout);
}

int StrategyCommand(const std::vector<std::string_view>& args)
{
    ChartOptions options;
    bool gameGiven = false, payTableGiven = false;
    for (std::size_t i = 0; i < args.size(); i += 2) { // each option and its value
        const std::optional<std::string_view> value =
            i + 1 < args.size() ? std::optional(args[i + 1]) : std::nullopt;
        if (args[i] == "--paytable") {
            if (gameGiven)
                return Fail(GameAndPayTableError);
            const auto payTable = value ? ParsePayTable(*value) : std::nullopt;
            if (!payTable)
                return Fail(PayTableError);
            options.payTable = *payTable;
            payTableGiven = true;
        } else if (args[i] == "--game") {
            if (payTableGiven)
                return Fail(GameAndPayTableError);
            const GameVariant* game = value ? FindGameVariant(*value) : nullptr;
            if (!game)
                return Fail(GameError);
            gameGiven = true;
            options.game = game;
            options.payTable = game->payTable;
        } else if (args[i] == "--tier") {
            options.tier = ParseTier(value);
            if (!options.tier)
                return Fail(TierError);
        } else {
            return Fail(UnknownArgument("strategy", args[i]));
        }
    }
    if (!gameGiven && !payTableGiven)
        return Fail("strategy needs --game ID or --paytable M1,...,M9");
    return RunStrategy(options, std::cout);
}

} // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    // At a terminal each answer of eval follows its line; from a file or a pipe the answers
    // go out in blocks, not a write for every line read.
    if (!isatty(STDIN_FILENO))
        std::cin.tie(nullptr);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty())
        return Fail("no command given");
    const std::string_view command = args.front();
    const std::vector<std::string_view> rest(args.begin() + 1, args.end());

    const auto asksForHelp = [](std::string_view arg) { return arg == "--help" || arg == "-h"; };
    if (std::any_of(args.begin(), args.end(), asksForHelp)) {
        std::cout << SimUsage();
        return ExitOk;
    }
    if (command == "eval") {
        if (!rest.empty())
            return Fail("eval takes no arguments");
        return RunEval(std::cin, std::cout, std::cerr);
    }
    if (command == "deal")
        return Deal(rest);
    if (command == "play")
        return Play(rest);
    if (command == "hint")
        return Hint(rest);
    if (command == "analyze")
        return Analyze(rest);
    if (command == "strategy")
        return StrategyCommand(rest);
    return Fail("unknown command '" + std::string(command) + "'");
}
