#include "StrategyChart.h"

#include "Binomial.h"
#include "Parallel.h"
#include "SuitClasses.h"
#include "game/HandKinds.h"

#include <algorithm>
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

            const int category = counts.Categories().OfDeal(cards);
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
