#include "StrategyChart.h"

#include "Binomial.h"
#include "CardIndex.h"
#include "Parallel.h"
#include "SuitClasses.h"
#include "game/HandKinds.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace Strategy {

std::string_view TierId(ChartTier tier)
{
    switch (tier) {
    case ChartTier::Beginner:
        return "beginner";
    case ChartTier::Intermediate:
        return "intermediate";
    default:
        return "expert";
    }
}

std::optional<ChartTier> TierOfId(std::string_view id)
{
    for (const ChartTier tier : ChartTiers)
        if (TierId(tier) == id)
            return tier;
    return std::nullopt;
}

bool IsPreferredHold(const DealtHand& deal, unsigned slotsA, unsigned slotsB, WildCards wild)
{
    const auto ranks = [&](unsigned slots) {
        std::array<int, HandSize> held{};
        int count = 0;
        for (int slot = 0; slot < HandSize; ++slot)
            if (((slots >> slot) & 1u) && !IsWild(deal[std::size_t(slot)], wild)) {
                const int rank = CardRank(deal[std::size_t(slot)]);
                held[std::size_t(count++)] = rank == 1 ? 14 : rank;
            }
        std::sort(held.begin(), held.end(), std::greater<>());
        return held;
    };
    const auto a = ranks(slotsA);
    const auto b = ranks(slotsB);
    if (a != b)
        return a < b;
    // The same ranks in other suits: the cards further left, as the slots read.
    const unsigned differ = slotsA ^ slotsB;
    return differ != 0 && (slotsA & (1u << std::countr_zero(differ)));
}

namespace {

struct RawMatch {
    std::uint64_t key;
    std::uint8_t slots;
    std::uint8_t held;
    std::int64_t payout;
};

struct DealPart {
    std::vector<ChartDeals::Deal> deals;
    std::vector<std::uint32_t> matchCount;
    std::vector<RawMatch> matches;
};

int CategoryOfDeal(const DrawCounts& counts, const DealtHand& cards)
{
    std::array<int, HandSize> index{};
    for (std::size_t i = 0; i < HandSize; ++i)
        index[i] = CardIndexOf(cards[i]);
    return counts.Categories().OfCards(index.data());
}

} // namespace

ChartDeals::ChartDeals(const PayTable& payTable, unsigned threads) : rules_(payTable)
{
    threads = std::max(1u, threads);
    const DrawCounts counts(payTable);
    const PayoutSums sums(counts, payTable);
    const std::vector<SuitClass> classes = AllSuitClasses(counts.DeckCards());
    for (int held = 0; held <= HandSize; ++held)
        draws_[std::size_t(held)] = Choose(counts.DeckCards() - HandSize, HandSize - held);
    totalDeals_ = double(Choose(counts.DeckCards(), HandSize));

    std::vector<DealPart> parts(threads);
    RunParts(threads, [&](unsigned part) {
        DealPart& out = parts[part];
        std::vector<HoldPattern> patterns;
        std::vector<RawMatch> ofDeal;
        for (std::size_t i = part; i < classes.size(); i += threads) {
            const DealtHand& cards = classes[i].deal;
            const std::array<HoldValue, 32> holds = HoldPayouts(sums, cards);
            const HoldValue* best = &holds[0];
            for (const HoldValue& hold : holds)
                if (IsBetterHold(hold, *best))
                    best = &hold;
            Deal deal;
            deal.cards = cards;
            deal.weight = classes[i].deals;
            deal.bestPayout = best->totalPayout;
            deal.bestHeld = std::uint8_t(best->held);
            deal.discardPayout = holds[0].totalPayout; // the empty set
            out.deals.push_back(deal);

            const int category = CategoryOfDeal(counts, cards);
            ofDeal.clear();
            for (const HoldValue& hold : holds) {
                patterns.clear();
                AddPatternsOfHold(rules_, cards, hold.slotMask, category, patterns);
                for (const HoldPattern& pattern : patterns) {
                    const std::uint64_t key = pattern.Key();
                    const auto same = std::find_if(ofDeal.begin(), ofDeal.end(),
                                                   [&](const RawMatch& m) { return m.key == key; });
                    const RawMatch match{key, std::uint8_t(hold.slotMask), std::uint8_t(hold.held),
                                         hold.totalPayout};
                    if (same == ofDeal.end())
                        ofDeal.push_back(match);
                    else if (IsPreferredHold(cards, hold.slotMask, same->slots, rules_.wild))
                        *same = match;
                }
            }
            out.matchCount.push_back(std::uint32_t(ofDeal.size()));
            out.matches.insert(out.matches.end(), ofDeal.begin(), ofDeal.end());
        }
    });

    // Put the parts back in the order of the classes, numbering the patterns as they come.
    std::unordered_map<std::uint64_t, std::int32_t> idOfKey;
    deals_.reserve(classes.size());
    matchStart_.reserve(classes.size() + 1);
    std::vector<std::size_t> dealAt(threads), matchAt(threads);
    std::size_t total = 0;
    for (const DealPart& part : parts)
        total += part.matches.size();
    matches_.reserve(total);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const std::size_t p = i % threads;
        DealPart& part = parts[p];
        const std::size_t d = dealAt[p]++;
        deals_.push_back(part.deals[d]);
        matchStart_.push_back(matches_.size());
        for (std::uint32_t m = 0; m < part.matchCount[d]; ++m) {
            const RawMatch& raw = part.matches[matchAt[p]++];
            const auto [at, added] = idOfKey.try_emplace(raw.key, std::int32_t(patterns_.size()));
            if (added)
                patterns_.push_back(HoldPattern::FromKey(raw.key));
            matches_.push_back({at->second, raw.slots, raw.held, raw.payout});
        }
    }
    matchStart_.push_back(matches_.size());
}

std::optional<std::int32_t> ChartDeals::PatternId(const HoldPattern& pattern) const
{
    const auto found = std::find(patterns_.begin(), patterns_.end(), pattern);
    if (found == patterns_.end())
        return std::nullopt;
    return std::int32_t(found - patterns_.begin());
}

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

ChartFigures MeasureChart(const ChartDeals& data, const StrategyChart& chart)
{
    std::unordered_map<std::int32_t, std::size_t> rankOfPattern;
    for (std::size_t rank = 0; rank < chart.lines.size(); ++rank)
        if (const auto id = data.PatternId(chart.lines[rank]))
            rankOfPattern.emplace(*id, rank);

    const std::size_t none = chart.lines.size();
    std::vector<double> weight(none + 1), value(none + 1), lost(none + 1);
    std::array<std::int64_t, HandSize + 1> chartSum{}, perfectSum{};
    const auto& deals = data.Deals();
    for (std::size_t d = 0; d < deals.size(); ++d) {
        const ChartDeals::Deal& deal = deals[d];
        std::size_t rank = none;
        std::int64_t payout = deal.discardPayout;
        int held = 0;
        for (const ChartDeals::Match& match : data.MatchesOf(d)) {
            const auto found = rankOfPattern.find(match.line);
            if (found != rankOfPattern.end() && found->second < rank) {
                rank = found->second;
                payout = match.payout;
                held = match.held;
            }
        }
        chartSum[std::size_t(held)] += payout * deal.weight;
        perfectSum[deal.bestHeld] += deal.bestPayout * deal.weight;
        const double kept = double(payout) / double(data.Draws(held));
        const double best = double(deal.bestPayout) / double(data.Draws(deal.bestHeld));
        weight[rank] += deal.weight;
        value[rank] += deal.weight * kept;
        lost[rank] += deal.weight * (best - kept);
    }

    ChartFigures figures;
    const double total = data.TotalDeals();
    for (int held = 0; held <= HandSize; ++held) {
        figures.chartReturn += double(chartSum[std::size_t(held)]) / double(data.Draws(held)) / total;
        figures.perfectReturn += double(perfectSum[std::size_t(held)]) / double(data.Draws(held)) / total;
    }
    for (std::size_t rank = 0; rank <= none; ++rank) {
        LineFigures line{weight[rank] / total, weight[rank] > 0 ? value[rank] / weight[rank] : 0,
                         lost[rank] / total};
        if (rank == none)
            figures.discardAll = line;
        else
            figures.lines.push_back(line);
    }
    return figures;
}

ChartReader::ChartReader(const ChartRules& rules, const std::vector<HoldPattern>& lines)
    : rules_(rules)
{
    for (std::size_t rank = 0; rank < lines.size(); ++rank)
        rankOfKey_.emplace(lines[rank].Key(), rank);
}

ChartChoice ChartReader::Choose(const DealtHand& deal, int category) const
{
    ChartChoice choice;
    std::vector<HoldPattern> patterns;
    for (unsigned slots = 1; slots < 32; ++slots) {
        patterns.clear();
        AddPatternsOfHold(rules_, deal, slots, category, patterns);
        for (const HoldPattern& pattern : patterns) {
            const auto found = rankOfKey_.find(pattern.Key());
            if (found == rankOfKey_.end())
                continue;
            if (!choice.line || found->second < *choice.line
                || (found->second == *choice.line
                    && IsPreferredHold(deal, slots, choice.hold, rules_.wild)))
                choice = {slots, found->second};
        }
    }
    return choice;
}

} // namespace Strategy
