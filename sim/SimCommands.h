// The commands of qntaro-sim, on plain streams.
#pragma once

#include "game/GameVariant.h"
#include "game/PayTable.h"
#include "strategy/HoldValue.h"
#include "strategy/StrategyChart.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>

class Clock;

// The clock the tools shuffle by: a fake one from the seed, or the real one without.
std::unique_ptr<Clock> MakeClock(const std::optional<std::uint64_t>& seed);

// Exit statuses of the tool.
constexpr int ExitOk = 0;
constexpr int ExitBadInput = 2;

// Reads lines of five card codes and prints the hand category of each, one per line.
int RunEval(std::istream& in, std::ostream& out, std::ostream& err);

struct DealOptions {
    std::int64_t hands = 0;
    std::optional<std::uint64_t> seed; // none: the real clock
    bool print = false;
};

// Plays the game's deals and prints the summary line (and each hand with `print`).
int RunDeal(const DealOptions& options, std::ostream& out);

enum class HoldPolicy { All, None, Pairs, Best };
enum class DoublePolicy { Never, Once, Always };

struct PlayOptions {
    std::int64_t hands = 0;
    std::optional<std::uint64_t> seed; // none: the real clock
    HoldPolicy hold = HoldPolicy::All;
    DoublePolicy doubling = DoublePolicy::Never;
    bool stats = false; // adds the recorder's figures as a "stats" object
    // A casino game, played at five coins; none: the classic game.
    const GameVariant* game = nullptr;
};

// Exit status when the game's state breaks one of its rules during play.
constexpr int ExitInvariantBroken = 3;

// Plays whole hands through the engine, as the window would, and prints the summary line.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

struct HintOptions {
    Strategy::DealtHand hand{}; // five distinct codes, slot 1 first
    bool all = false;
    std::optional<Strategy::ChartTier> tier; // the chart's hold beside the best
    std::optional<PayTable> payTable; // none: the game's
};

// Prints the best hold of a deal (with `all`, every hold, best first) and the summary line.
int RunHint(const HintOptions& options, std::ostream& out);

struct AnalyzeOptions {
    std::optional<PayTable> payTable; // none: the game's
    // A casino game: its pay table, its name, and the variance of a hand's result.
    const GameVariant* casinoGame = nullptr;
    std::optional<unsigned> threads;            // none: one per core
};

// Prints the exact return of the pay table under the best play, the final hands' odds,
// the double-up's value and the summary line.
int RunAnalyze(const AnalyzeOptions& options, std::ostream& out);

struct ChartOptions {
    PayTable payTable = PayTable::Classic();
    const GameVariant* game = nullptr; // none: a pay table of --paytable
    std::optional<Strategy::ChartTier> tier; // none: all three
};

// Generates the pay table's strategy charts and prints each tier's (or the one asked for)
// lines with their figures, and the chart's return beside perfect play's.
int RunStrategy(const ChartOptions& options, std::ostream& out);

// Prints the hold the tier's chart gives the deal, the line that chose it and the best hold.
int RunChartHint(const HintOptions& options, std::ostream& out);
