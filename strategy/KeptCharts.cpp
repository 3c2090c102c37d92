#include "KeptCharts.h"

#include <iomanip>
#include <sstream>

namespace Strategy {

namespace {

void WriteFigures(std::ostream& out, const LineFigures& figures)
{
    out << ' ' << figures.decides << ' ' << figures.value << ' ' << figures.givesAway << '\n';
}

bool ReadFigures(std::istream& in, LineFigures& figures)
{
    return bool(in >> figures.decides >> figures.value >> figures.givesAway);
}

} // namespace

std::string WriteKeptCharts(const KeptCharts& charts)
{
    std::ostringstream out;
    out << std::setprecision(17);
    for (const KeptChart& kept : charts) {
        out << "tier " << TierId(kept.chart.tier) << ' ' << kept.figures.chartReturn << ' '
            << kept.figures.perfectReturn << '\n';
        for (std::size_t i = 0; i < kept.chart.lines.size(); ++i) {
            out << "line " << kept.chart.lines[i].Key();
            WriteFigures(out, kept.figures.lines[i]);
        }
        out << "rest";
        WriteFigures(out, kept.figures.discardAll);
    }
    return out.str();
}

std::optional<KeptCharts> ReadKeptCharts(std::string_view text)
{
    std::istringstream in{std::string(text)};
    KeptCharts charts;
    for (KeptChart& kept : charts) {
        std::string word, tier;
        if (!(in >> word >> tier) || word != "tier" || !TierOfId(tier))
            return std::nullopt;
        kept.chart.tier = *TierOfId(tier);
        if (!(in >> kept.figures.chartReturn >> kept.figures.perfectReturn))
            return std::nullopt;
        for (;;) {
            if (!(in >> word))
                return std::nullopt;
            if (word == "rest") {
                if (!ReadFigures(in, kept.figures.discardAll))
                    return std::nullopt;
                break;
            }
            std::uint64_t key = 0;
            LineFigures figures;
            if (word != "line" || !(in >> key) || !ReadFigures(in, figures)
                || int(kept.chart.lines.size()) >= MaxLines(kept.chart.tier))
                return std::nullopt;
            kept.chart.lines.push_back(HoldPattern::FromKey(key));
            kept.figures.lines.push_back(figures);
        }
    }
    return charts;
}

} // namespace Strategy
