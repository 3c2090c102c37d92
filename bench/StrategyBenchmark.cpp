// The strategy analysis against its targets: the return of a whole pay table in well
// under two seconds, the best hold of one deal from nothing in under 50 milliseconds, the
// trainer's check at the draw well under a millisecond once the tables exist.
// Each step is timed alone too, to show where the time goes.
#include "EveryGame.h"
#include "game/GameVariant.h"
#include "strategy/AnalysisTables.h"
#include "strategy/DrawCounts.h"
#include "strategy/HandCategories.h"
#include "strategy/HoldValue.h"
#include "strategy/PayTableReturn.h"
#include "strategy/SuitClasses.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Strategy;

const DealtHand SomeDeal{10, 24, 38, 51, 5}; // a ten, a jack, a queen, a queen, a five

void CategoryTable(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(HandCategories().Plain());
}

void CountsForEveryDraw(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawCounts().Categories().Plain());
}

void SuitClassList(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AllSuitClasses().size());
}

void BestHoldOfADeal(benchmark::State& state)
{
    const DrawCounts counts;
    const PayoutSums sums(counts, PayTable::Classic());
    for (auto _ : state)
        benchmark::DoNotOptimize(BestHold(sums, SomeDeal).slotMask);
}

// What the trainer's check at the draw computes (JudgeHold, without an engine around the
// deal): the player's hold, here all five cards, against the best hold.
void TrainerCheckOfADeal(benchmark::State& state)
{
    AnalysisTables tables;
    const PayoutSums& sums = tables.Sums();
    for (auto _ : state) {
        const HoldValue held = ValueHold(sums, SomeDeal, 0b11111);
        benchmark::DoNotOptimize(IsWorthLess(held, BestHold(sums, SomeDeal)));
    }
}

// What `qntaro-sim hint` does: everything from nothing, then one deal.
void HintFromNothing(benchmark::State& state)
{
    for (auto _ : state) {
        const DrawCounts counts;
        benchmark::DoNotOptimize(ValueHolds(counts, PayTable::Classic(), SomeDeal).front().slotMask);
    }
}

// What `qntaro-sim analyze` does, with the given number of threads.
void AnalyzeFromNothing(benchmark::State& state)
{
    const auto threads = unsigned(state.range(0));
    for (auto _ : state) {
        const DrawCounts counts;
        benchmark::DoNotOptimize(AnalyzePayTable(counts, PayTable::Classic(), threads).expectedReturn);
    }
}

// The same for each game of the table (its index in GameVariants()): the wild-card games
// count their flushes card by card, and the joker's deck has 53 cards.
void AnalyzeGameFromNothing(benchmark::State& state)
{
    const GameVariant& game = GameVariants()[std::size_t(state.range(0))];
    state.SetLabel(std::string(game.id));
    for (auto _ : state) {
        const DrawCounts counts(game.payTable);
        benchmark::DoNotOptimize(AnalyzePayTable(counts, game.payTable, 2).expectedReturn);
    }
}

} // namespace

BENCHMARK(CategoryTable)->Unit(benchmark::kMillisecond);
BENCHMARK(CountsForEveryDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SuitClassList)->Unit(benchmark::kMillisecond);
BENCHMARK(BestHoldOfADeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(TrainerCheckOfADeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(HintFromNothing)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AnalyzeFromNothing)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AnalyzeGameFromNothing)->Apply(EveryGame)->Unit(benchmark::kMillisecond)->UseRealTime();
