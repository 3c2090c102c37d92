// Strategy charts: ranked lists of hold patterns, generated from a pay table in three tiers,
// and measured exactly over every deal of the game.
#pragma once

#include "DrawCounts.h"
#include "HoldPattern.h"
#include "PayoutSums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Strategy {

enum class ChartTier { Beginner, Intermediate, Expert };
constexpr std::array<ChartTier, 3> ChartTiers{ChartTier::Beginner, ChartTier::Intermediate,
                                              ChartTier::Expert};
// The most lines a tier's chart has.
constexpr int MaxLines(ChartTier tier)
{
    return tier == ChartTier::Beginner ? 15 : tier == ChartTier::Intermediate ? 30 : 60;
}
std::string_view TierId(ChartTier tier); // "beginner" ...
std::optional<ChartTier> TierOfId(std::string_view id);

struct StrategyChart {
    ChartTier tier = ChartTier::Beginner;
    std::vector<HoldPattern> lines; // first match first
};

// A line's part of the game, per hand dealt.
struct LineFigures {
    double decides = 0;    // share of the deals it decides
    double value = 0;      // average value of the hold it keeps, per unit staked
    double givesAway = 0;  // what it loses against the best hold, per hand dealt
};

struct ChartFigures {
    std::vector<LineFigures> lines;
    LineFigures discardAll; // the deals no line matches
    double chartReturn = 0;
    double perfectReturn = 0;
};

// Every deal of a game (one per suit class, weighted), every hold's exact value, and the
// patterns each hold fits: what generating and measuring charts go through.
class ChartDeals {
public:
    ChartDeals(const PayTable& payTable, unsigned threads);

    const ChartRules& Rules() const { return rules_; }

    struct Match {
        std::int32_t line;   // pattern id
        std::uint8_t hold;   // its slots: bit s - 1, slot s
        std::uint8_t held;
        std::int64_t payout; // summed over the hold's draws
    };
    struct Deal {
        DealtHand cards{};
        std::int32_t weight = 0;
        std::int64_t bestPayout = 0;
        std::uint8_t bestHeld = 0;
        std::int64_t discardPayout = 0; // holding nothing
    };

    const std::vector<Deal>& Deals() const { return deals_; }
    std::span<const Match> MatchesOf(std::size_t deal) const
    {
        return {matches_.data() + matchStart_[deal], matchStart_[deal + 1] - matchStart_[deal]};
    }
    const std::vector<HoldPattern>& Patterns() const { return patterns_; }
    std::optional<std::int32_t> PatternId(const HoldPattern& pattern) const;
    // The draws that follow a hold of `held` cards.
    std::int64_t Draws(int held) const { return draws_[std::size_t(held)]; }
    double TotalDeals() const { return totalDeals_; }

private:
    ChartRules rules_;
    std::vector<Deal> deals_;
    std::vector<Match> matches_;
    std::vector<std::size_t> matchStart_;
    std::vector<HoldPattern> patterns_;
    std::array<std::int64_t, HandSize + 1> draws_{};
    double totalDeals_ = 0;
};

// The three tiers' charts, each as good as the search finds within its lines.
std::array<StrategyChart, 3> GenerateCharts(const ChartDeals& deals);

// Every deal held by the chart's first matching line, summed exactly.
ChartFigures MeasureChart(const ChartDeals& deals, const StrategyChart& chart);

// Of two holds of one deal that fit the same line, the one a player keeps: the lower cards
// (aces high), then the cards further left.
bool IsPreferredHold(const DealtHand& deal, unsigned slotsA, unsigned slotsB, WildCards wild);

// The hold the chart gives a deal, and the line that gives it (none: discard everything).
struct ChartChoice {
    unsigned hold = 0; // slots: bit s - 1, slot s
    std::optional<std::size_t> line;
};

// Reads a chart as a player does: down the lines, to the first that a hold of the deal fits.
class ChartReader {
public:
    ChartReader(const ChartRules& rules, const std::vector<HoldPattern>& lines);
    // `category`: the deal's pay row, all five held.
    ChartChoice Choose(const DealtHand& deal, int category) const;

private:
    ChartRules rules_;
    std::unordered_map<std::uint64_t, std::size_t> rankOfKey_;
};

} // namespace Strategy
