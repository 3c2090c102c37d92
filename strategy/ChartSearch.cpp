// The search for each tier's chart: which patterns, in which order, hold the most value.
#include "StrategyChart.h"

#include "Parallel.h"

#include <algorithm>
#include <limits>

namespace Strategy {

namespace {

// Orders lines to hold as much value as it can. It starts from every pattern at once,
// ranked by the average value of the holds they keep, so that each exception already has a
// line above the rule it breaks; moves each line to where it gains most; then takes out,
// one at a time, the line that loses least, moving lines again, until the chart is short
// enough; and last tries each line's place for every pattern left out. Values are weighed
// by the deals a class stands for.
class ChartSearch {
public:
    explicit ChartSearch(const ChartDeals& data) : data_(data)
    {
        const auto& deals = data.Deals();
        const std::size_t lines = data.Patterns().size();
        byLine_.resize(lines);
        first_.assign(deals.size(), -1);
        current_.resize(deals.size());
        discard_.resize(deals.size());
        std::vector<double> weightOf(lines), valueOf(lines);
        std::vector<std::size_t> entries(lines);
        for (std::size_t d = 0; d < deals.size(); ++d)
            for (const ChartDeals::Match& match : data.MatchesOf(d))
                ++entries[std::size_t(match.line)];
        for (std::size_t line = 0; line < lines; ++line)
            byLine_[line].reserve(entries[line]);
        for (std::size_t d = 0; d < deals.size(); ++d) {
            discard_[d] = Value(deals[d].weight, deals[d].discardPayout, 0);
            current_[d] = discard_[d];
            for (const ChartDeals::Match& match : data.MatchesOf(d)) {
                const double value = Value(deals[d].weight, match.payout, match.held);
                byLine_[std::size_t(match.line)].push_back({std::int32_t(d), value});
                weightOf[std::size_t(match.line)] += deals[d].weight;
                valueOf[std::size_t(match.line)] += value;
            }
        }
        order_.resize(lines);
        for (std::size_t line = 0; line < lines; ++line)
            order_[line] = std::int32_t(line);
        std::stable_sort(order_.begin(), order_.end(), [&](std::int32_t a, std::int32_t b) {
            return valueOf[std::size_t(a)] * weightOf[std::size_t(b)]
                > valueOf[std::size_t(b)] * weightOf[std::size_t(a)];
        });
        position_.assign(lines, -1);
        for (std::size_t at = 0; at < order_.size(); ++at)
            position_[std::size_t(order_[at])] = std::int32_t(at);
        for (std::size_t d = 0; d < deals.size(); ++d)
            Redecide(d);
        MoveLines();
    }

    // Takes lines out until `lines` are left, and improves what is left.
    void ShortenTo(std::size_t lines)
    {
        DropLinesThatDecideNothing();
        for (;;) {
            const std::vector<double> losses = RemovalLosses();
            const std::size_t least = LeastLoss(losses);
            // Lines that cost more than they give go whatever the length.
            if (order_.empty() || (order_.size() <= lines && losses[least] >= -MinimumGain))
                break;
            Remove(least);
            // Lines that decide nothing go without a look at the rest; after the others,
            // one round of moves (the last rounds settle the chart).
            if (losses[least] > MinimumGain)
                MoveLines(1);
        }
        for (int pass = 0; pass < MaxPasses; ++pass) {
            DropIdleLines();
            FillUpTo(lines);
            // Each kind of change in turn, whether or not the one before changed anything.
            const bool exchanged = ExchangeLines();
            const bool moved = MoveLines();
            const bool added = AddAndDrop();
            if (!exchanged && !moved && !added)
                break;
        }
        DropIdleLines();
    }

    std::vector<HoldPattern> Lines() const
    {
        std::vector<HoldPattern> lines;
        for (const std::int32_t line : order_)
            lines.push_back(data_.Patterns()[std::size_t(line)]);
        return lines;
    }

private:
    struct Entry {
        std::int32_t deal;
        double value;
    };
    struct Insertion {
        double gain = 0;
        std::int32_t line = -1;
        std::size_t at = 0;
    };
    // Gains below this are rounding, not play.
    static constexpr double MinimumGain = 1e-6;

    double Value(std::int32_t weight, std::int64_t payout, int held) const
    {
        return double(weight) * double(payout) / double(data_.Draws(held));
    }
    std::size_t RankOf(std::size_t deal) const
    {
        const std::int32_t line = first_[deal];
        return line < 0 ? order_.size() : std::size_t(position_[std::size_t(line)]);
    }

    // Finds the deal's first line in the chart again.
    void Redecide(std::size_t deal)
    {
        std::int32_t first = -1;
        double value = discard_[deal];
        const std::int32_t weight = data_.Deals()[deal].weight;
        for (const ChartDeals::Match& match : data_.MatchesOf(deal)) {
            const std::int32_t at = position_[std::size_t(match.line)];
            if (at >= 0 && (first < 0 || at < position_[std::size_t(first)])) {
                first = match.line;
                value = Value(weight, match.payout, match.held);
            }
        }
        first_[deal] = first;
        current_[deal] = value;
    }

    // What the chart loses without each of its lines: the deals it decides fall to their
    // next line.
    std::vector<double> RemovalLosses() const
    {
        // The deals in two halves on two threads, always two, added in the same order.
        constexpr unsigned Parts = 2;
        std::array<std::vector<double>, Parts> partLosses;
        const auto& deals = data_.Deals();
        RunParts(Parts, [&](unsigned part) {
            std::vector<double>& losses = partLosses[part];
            losses.assign(order_.size(), 0.0);
            const std::size_t end = deals.size() * (part + 1) / Parts;
            for (std::size_t d = deals.size() * part / Parts; d < end; ++d) {
                if (first_[d] < 0)
                    continue;
                const std::int32_t firstAt = position_[std::size_t(first_[d])];
                std::int32_t secondAt = -1;
                double next = discard_[d];
                for (const ChartDeals::Match& match : data_.MatchesOf(d)) {
                    const std::int32_t at = position_[std::size_t(match.line)];
                    if (at > firstAt && (secondAt < 0 || at < secondAt)) {
                        secondAt = at;
                        next = Value(deals[d].weight, match.payout, match.held);
                    }
                }
                losses[std::size_t(firstAt)] += current_[d] - next;
            }
        });
        for (std::size_t at = 0; at < order_.size(); ++at)
            partLosses[0][at] += partLosses[1][at];
        return partLosses[0];
    }

    // Takes out at once every line no deal reaches: that changes no deal's hold.
    void DropLinesThatDecideNothing()
    {
        std::vector<bool> decides(order_.size());
        for (const std::int32_t line : first_)
            if (line >= 0)
                decides[std::size_t(position_[std::size_t(line)])] = true;
        for (std::size_t at = order_.size(); at-- > 0;)
            if (!decides[at])
                Remove(at);
    }

    // Enough rounds of improvement to settle; each takes most of the gain of the next.
    static constexpr int MaxPasses = 6;

    // Takes out the lines that decide nothing a line below would not decide the same way.
    void DropIdleLines()
    {
        for (;;) {
            const std::vector<double> losses = RemovalLosses();
            const std::size_t least = LeastLoss(losses);
            if (order_.empty() || losses[least] > MinimumGain)
                return;
            Remove(least);
        }
    }

    // Adds the lines that gain most while there is room.
    void FillUpTo(std::size_t lines)
    {
        while (order_.size() < lines) {
            const Insertion best = BestLeftOut(-1, [](const Insertion& place, const Insertion& best) {
                return place.gain > best.gain;
            });
            if (best.line < 0 || best.gain <= MinimumGain)
                return;
            Insert(best.line, best.at);
        }
    }

    // The line to take out: the one whose deals lose least, and of lines that lose as
    // little, the narrowest, so that a broad line stays for the narrow ones it covers.
    std::size_t LeastLoss(const std::vector<double>& losses) const
    {
        std::size_t least = 0;
        for (std::size_t at = 1; at < losses.size(); ++at) {
            const double difference = losses[at] - losses[least];
            if (difference < -MinimumGain
                || (difference <= MinimumGain
                    && byLine_[std::size_t(order_[at])].size() < byLine_[std::size_t(order_[least])].size()))
                least = at;
        }
        return least;
    }

    // Puts in the patterns left out that gain most where they gain most, each time taking
    // out the line that then loses least; keeps each exchange that gains.
    bool AddAndDrop()
    {
        std::vector<double> gainAt;
        std::vector<Insertion> places;
        for (std::size_t other = 0; other < byLine_.size(); ++other)
            if (position_[other] < 0) {
                const Insertion place = BestPlace(std::int32_t(other), gainAt);
                if (place.gain > MinimumGain)
                    places.push_back(place);
            }
        constexpr std::size_t Tries = 8;
        std::partial_sort(places.begin(), places.begin() + std::ptrdiff_t(std::min(Tries, places.size())),
                          places.end(), [](const Insertion& a, const Insertion& b) { return a.gain > b.gain; });
        places.resize(std::min(Tries, places.size()));
        bool improved = false;
        for (const Insertion& tried : places) {
            const Insertion place = BestPlace(tried.line, gainAt); // the chart may have changed
            if (place.gain <= MinimumGain)
                continue;
            Insert(place.line, place.at);
            const std::vector<double> losses = RemovalLosses();
            const std::size_t least = LeastLoss(losses);
            const std::int32_t dropped = order_[least];
            if (dropped != place.line && losses[least] < place.gain - MinimumGain) {
                Remove(least);
                improved = true;
            } else {
                Remove(std::size_t(position_[std::size_t(place.line)]));
            }
            (void)dropped;
        }
        return improved;
    }

    // The best place for `line`, not in the chart now, and what it gains there.
    Insertion BestPlace(std::int32_t line, std::vector<double>& gainAt) const
    {
        Insertion best;
        best.line = line;
        best.gain = -1e300;
        gainAt.assign(order_.size() + 1, 0.0);
        for (const Entry& entry : byLine_[std::size_t(line)])
            gainAt[RankOf(std::size_t(entry.deal))] += entry.value - current_[std::size_t(entry.deal)];
        double gain = 0;
        for (std::size_t at = gainAt.size(); at-- > 0;) {
            gain += gainAt[at];
            if (gain > best.gain)
                best = {gain, line, at};
        }
        return best;
    }

    // Moves each line to where it gains most; whether any moved.
    bool MoveLines(int rounds = std::numeric_limits<int>::max())
    {
        bool moved = false;
        std::vector<double> gainAt;
        for (bool again = true; again && rounds-- > 0;) {
            again = false;
            for (std::size_t at = 0; at < order_.size(); ++at) {
                const std::int32_t line = order_[at];
                const double loss = Remove(at);
                const Insertion best = BestPlace(line, gainAt);
                if (best.gain > loss + MinimumGain) {
                    Insert(line, best.at);
                    again = moved = true;
                } else {
                    Insert(line, at);
                }
            }
        }
        return moved;
    }

    // Puts in each line's place the pattern left out that gains most there, or anywhere;
    // whether any changed.
    // The best place of each pattern left out of the chart (but `except`), and of those the
    // one `better` prefers; the patterns are shared out between two threads, always two, so
    // that every machine makes the same charts.
    template <typename Better>
    Insertion BestLeftOut(std::int32_t except, Better better) const
    {
        constexpr unsigned Parts = 2;
        std::array<Insertion, Parts> bests;
        RunParts(Parts, [&](unsigned part) {
            std::vector<double> gainAt;
            Insertion& best = bests[part];
            for (std::size_t other = part; other < byLine_.size(); other += Parts)
                if (position_[other] < 0 && std::int32_t(other) != except) {
                    const Insertion place = BestPlace(std::int32_t(other), gainAt);
                    if (best.line < 0 || better(place, best))
                        best = place;
                }
        });
        Insertion best = bests[0];
        for (unsigned part = 1; part < Parts; ++part)
            if (bests[part].line >= 0 && (best.line < 0 || better(bests[part], best)))
                best = bests[part];
        return best;
    }

    bool ExchangeLines()
    {
        bool exchanged = false;
        for (std::size_t at = 0; at < order_.size(); ++at) {
            const std::int32_t line = order_[at];
            const double loss = Remove(at);
            // A broader line that does as well takes the place too: the narrow lines it
            // covers then go, and leave room.
            const auto breadth = [&](std::int32_t l) { return byLine_[std::size_t(l)].size(); };
            const Insertion best = BestLeftOut(line, [&](const Insertion& place, const Insertion& best) {
                return place.gain > best.gain + MinimumGain
                    || (place.gain > best.gain - MinimumGain && breadth(place.line) > breadth(best.line));
            });
            if (best.line >= 0
                && (best.gain > loss + MinimumGain
                    || (best.gain > loss - MinimumGain && breadth(best.line) > breadth(line)))) {
                Insert(best.line, best.at);
                exchanged = true;
            } else {
                Insert(line, at);
            }
        }
        return exchanged;
    }

    void Insert(std::int32_t line, std::size_t at)
    {
        order_.insert(order_.begin() + std::ptrdiff_t(at), line);
        for (std::size_t i = at; i < order_.size(); ++i)
            position_[std::size_t(order_[i])] = std::int32_t(i);
        for (const Entry& entry : byLine_[std::size_t(line)]) {
            const auto deal = std::size_t(entry.deal);
            if (RankOf(deal) > at) {
                first_[deal] = line;
                current_[deal] = entry.value;
            }
        }
    }

    // Takes out the line at `at`, and returns what the deals it decided lose.
    double Remove(std::size_t at)
    {
        const std::int32_t line = order_[at];
        order_.erase(order_.begin() + std::ptrdiff_t(at));
        position_[std::size_t(line)] = -1;
        for (std::size_t i = at; i < order_.size(); ++i)
            position_[std::size_t(order_[i])] = std::int32_t(i);
        double loss = 0;
        for (const Entry& entry : byLine_[std::size_t(line)]) {
            const auto deal = std::size_t(entry.deal);
            if (first_[deal] != line)
                continue;
            const double before = current_[deal];
            Redecide(deal);
            loss += before - current_[deal];
        }
        return loss;
    }

    const ChartDeals& data_;
    std::vector<std::vector<Entry>> byLine_;
    std::vector<std::int32_t> first_; // the deal's deciding line, or -1
    std::vector<double> current_;     // the value the chart gives the deal
    std::vector<double> discard_;     // the value of holding nothing
    std::vector<std::int32_t> order_;
    std::vector<std::int32_t> position_; // of each line in order_, or -1
};

// Lines of different wild-card groups never meet in one deal: grouping them, most wild
// cards first as players' charts do, leaves every deal's choice as it was.
void GroupByWildCards(std::vector<HoldPattern>& lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const HoldPattern& a, const HoldPattern& b) {
        return a.wilds > b.wilds;
    });
}

} // namespace

std::array<StrategyChart, 3> GenerateCharts(const ChartDeals& deals)
{
    std::array<StrategyChart, 3> charts;
    ChartSearch search(deals);
    // The longest chart first: each shorter one is cut from the one before.
    for (std::size_t t = ChartTiers.size(); t-- > 0;) {
        search.ShortenTo(std::size_t(MaxLines(ChartTiers[t])));
        charts[t].tier = ChartTiers[t];
        charts[t].lines = search.Lines();
        GroupByWildCards(charts[t].lines);
    }
    return charts;
}

} // namespace Strategy
