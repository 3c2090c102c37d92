// A game's three charts with their figures, as text: what the build keeps for the built-in
// games, so that the window and the hint show a chart at once instead of generating it for
// seconds. The test that keeps them checks that the generator still makes the same.
#pragma once

#include "StrategyChart.h"

#include <optional>
#include <string>
#include <string_view>

namespace Strategy {

struct KeptChart {
    StrategyChart chart;
    ChartFigures figures;
};
using KeptCharts = std::array<KeptChart, 3>; // by tier

// One line per chart ("tier ...", its return and perfect play's), one per line (its
// pattern's key and figures), one for the deals no line matches.
std::string WriteKeptCharts(const KeptCharts& charts);
// None when the text is not such a file.
std::optional<KeptCharts> ReadKeptCharts(std::string_view text);

} // namespace Strategy
