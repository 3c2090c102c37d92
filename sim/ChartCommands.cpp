// qntaro-sim strategy and hint --tier: the strategy charts of a pay table, and what one
// chart holds of a deal.
#include "SimCommands.h"

#include "strategy/Parallel.h"
#include "strategy/PatternWords.h"
#include "strategy/StrategyChart.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <ostream>
#include <string>

namespace {

using namespace Strategy;

std::string JsonText(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string GameIdOf(const ChartOptions& options)
{
    return options.game ? std::string(options.game->id) : std::string("custom");
}

void PrintChart(const ChartOptions& options, const ChartDeals& deals, const StrategyChart& chart,
                std::ostream& out)
{
    const ChartFigures figures = MeasureChart(deals, chart);
    std::vector<std::string> texts;
    std::size_t width = 30;
    for (const HoldPattern& line : chart.lines) {
        texts.push_back(PatternText(line, deals.Rules()));
        width = std::max(width, texts.back().size());
    }
    out << "chart: " << TierId(chart.tier) << " (" << chart.lines.size() << " lines, at most "
        << MaxLines(chart.tier) << ")\n";
    out << "rank  " << std::left << std::setw(int(width)) << "line" << std::right
        << "   decides      value  gives away\n";
    out << std::fixed;
    const auto row = [&](const std::string& rank, const std::string& text, const LineFigures& f) {
        out << std::setw(4) << rank << "  " << std::left << std::setw(int(width)) << text
            << std::right << std::setprecision(6) << std::setw(10) << f.decides
            << std::setprecision(4) << std::setw(11) << f.value << std::setprecision(6)
            << std::setw(12) << f.givesAway << '\n';
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        row(std::to_string(i + 1), texts[i], figures.lines[i]);
    row("", "Anything else: discard everything", figures.discardAll);
    out << std::setprecision(9) << "chart return: " << figures.chartReturn
        << " per unit staked; perfect play: " << figures.perfectReturn << '\n';

    out << "{\"game\":" << JsonText(GameIdOf(options)) << ",\"tier\":\"" << TierId(chart.tier)
        << "\",\"lines\":[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        out << (i ? "," : "") << "{\"line\":" << JsonText(texts[i]) << ",\"decides\":"
            << std::setprecision(9) << figures.lines[i].decides << ",\"value\":"
            << figures.lines[i].value << ",\"gives_away\":" << figures.lines[i].givesAway << '}';
    out << "],\"return\":" << std::setprecision(9) << figures.chartReturn
        << ",\"perfect\":" << figures.perfectReturn << "}\n";
}

} // namespace

namespace {

std::string Codes(const Strategy::DealtHand& deal, unsigned slots, const char* separator)
{
    std::string codes;
    for (int slot = 0; slot < HandSize; ++slot)
        if ((slots >> slot) & 1u)
            codes += (codes.empty() ? "" : separator) + std::to_string(deal[std::size_t(slot)]);
    return codes;
}

} // namespace

int RunChartHint(const HintOptions& options, std::ostream& out)
{
    const PayTable payTable = options.payTable.value_or(PayTable::Classic());
    const ChartDeals deals(payTable, UsefulThreads());
    const std::array<StrategyChart, 3> charts = GenerateCharts(deals);
    const StrategyChart& chart = charts[std::size_t(*options.tier)];

    const DrawCounts counts(payTable);
    const std::array<HoldValue, 32> holds = ValueHolds(counts, payTable, options.hand);
    const HoldValue& best = holds.front();
    const int category = counts.Categories().OfDeal(options.hand);
    const ChartChoice choice = ChartReader(deals.Rules(), chart.lines).Choose(options.hand, category);
    const HoldValue& kept = *std::find_if(holds.begin(), holds.end(),
                                          [&](const HoldValue& h) { return h.slotMask == choice.hold; });
    const std::string line = choice.line ? PatternText(chart.lines[*choice.line], deals.Rules())
                                         : std::string("discard everything");

    const auto named = [&](unsigned slots) {
        const std::string codes = Codes(options.hand, slots, " ");
        return codes.empty() ? std::string("nothing") : codes;
    };
    out << std::fixed << std::setprecision(9);
    out << TierId(chart.tier) << " chart: hold " << named(kept.slotMask) << " by \"" << line
        << "\", expected payout " << kept.ExpectedPayout() << '\n';
    out << "best hold: " << named(best.slotMask) << ", expected payout " << best.ExpectedPayout()
        << '\n';
    out << "{\"chart_hold\":[" << Codes(options.hand, kept.slotMask, ",") << "],\"line\":"
        << (choice.line ? JsonText(line) : std::string("null")) << ",\"best_hold\":["
        << Codes(options.hand, best.slotMask, ",") << "],\"chart_value\":" << kept.ExpectedPayout()
        << ",\"best_value\":" << best.ExpectedPayout() << "}\n";
    return ExitOk;
}

int RunStrategy(const ChartOptions& options, std::ostream& out)
{
    const auto start = std::chrono::steady_clock::now();
    const ChartDeals deals(options.payTable, UsefulThreads());
    const std::array<StrategyChart, 3> charts = GenerateCharts(deals);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (options.game)
        out << "game: " << options.game->name << '\n';
    out << "charts generated in " << std::fixed << std::setprecision(2) << seconds << " s\n";
    for (const StrategyChart& chart : charts)
        if (!options.tier || chart.tier == *options.tier)
            PrintChart(options, deals, chart, out);
    return ExitOk;
}
