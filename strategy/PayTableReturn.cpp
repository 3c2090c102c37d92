#include "PayTableReturn.h"

#include "Binomial.h"
#include "HoldValue.h"
#include "Parallel.h"
#include "SuitClasses.h"
#include "game/HandEvaluator.h"

namespace Strategy {

namespace {

// Sums kept apart by the number of cards held, since each has its own count of draws;
// kept in whole numbers so that the total is exact.
struct Totals {
    std::array<std::int64_t, HandSize + 1> payout{};
    std::array<CategoryCounts, HandSize + 1> finalHands{};
};

void Add(Totals& totals, const HoldValue& best, int deals)
{
    const auto held = std::size_t(best.held);
    totals.payout[held] += best.totalPayout * deals;
    for (std::size_t category = 0; category < Categories; ++category)
        totals.finalHands[held][category] += best.finalHands[category] * deals;
}

void Add(Totals& totals, const Totals& other)
{
    for (std::size_t held = 0; held <= HandSize; ++held) {
        totals.payout[held] += other.payout[held];
        for (std::size_t category = 0; category < Categories; ++category)
            totals.finalHands[held][category] += other.finalHands[held][category];
    }
}

} // namespace

PayTableReturn AnalyzePayTable(const DrawCounts& counts, const PayTable& payTable,
                               unsigned threads)
{
    if (threads == 0)
        threads = 1;
    const std::vector<SuitClass> classes = AllSuitClasses(counts.DeckCards());
    const PayoutSums sums(counts, payTable);
    std::vector<Totals> partTotals(threads);
    RunParts(threads, [&](unsigned part) {
        for (std::size_t i = part; i < classes.size(); i += threads)
            Add(partTotals[part], BestHold(sums, classes[i].deal), classes[i].deals);
    });
    Totals totals;
    for (const Totals& part : partTotals)
        Add(totals, part);

    PayTableReturn result;
    const double deals = double(Choose(counts.DeckCards(), HandSize));
    for (int held = 0; held <= HandSize; ++held) {
        const double draws = double(Choose(counts.DeckCards() - HandSize, HandSize - held));
        const auto h = std::size_t(held);
        result.expectedReturn += double(totals.payout[h]) / draws / deals;
        for (std::size_t category = 0; category < Categories; ++category)
            result.finalHands[category] += double(totals.finalHands[h][category]) / draws / deals;
    }
    return result;
}

double DoubleUpPickValue()
{
    int pairs = 0, wins = 0;
    for (CardCode dealer = 1; dealer <= DeckSize; ++dealer)
        for (CardCode picked = 1; picked <= DeckSize; ++picked) {
            if (picked == dealer)
                continue;
            wins += HandEvaluator::BeatsDealer(dealer, picked);
            ++pairs;
        }
    return 2.0 * wins / pairs;
}

double ResultVariance(const PayTableReturn& result, const PayTable& payTable)
{
    double meanSquare = 0;
    for (std::size_t category = 0; category < Categories; ++category) {
        const double pays = double(payTable.multiplier[category]);
        meanSquare += result.finalHands[category] * pays * pays;
    }
    return meanSquare - result.expectedReturn * result.expectedReturn;
}

} // namespace Strategy
