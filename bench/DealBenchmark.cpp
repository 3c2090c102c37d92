// How much the game's deal costs beyond the shuffle it cannot avoid: a deal must run at
// two thirds or more of the speed of a bare loop that makes the same 20,000 draws, in one
// batch, and 10,000 exchanges with the same generator.
#include "game/Deck.h"

#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <utility>
#include <vector>

namespace {

void BareDrawsAndExchanges(benchmark::State& state)
{
    MersenneRandom random;
    TickingClock clock(1);
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 1);
    std::vector<double> draws(2 * Deck::ShuffleExchanges);
    for (auto _ : state) {
        random.Seed(clock.Now());
        random.NextReals(draws);
        for (std::size_t draw = 0; draw < draws.size(); draw += 2) {
            const auto i = static_cast<std::size_t>(draws[draw] * 52);
            const auto j = static_cast<std::size_t>(draws[draw + 1] * 52);
            std::swap(deck[i], deck[j]);
        }
        benchmark::DoNotOptimize(deck);
    }
    state.SetItemsProcessed(state.iterations());
}

void GameDeal(benchmark::State& state)
{
    TickingClock clock(1);
    MersenneRandom random;
    Deck deck(clock, random);
    for (auto _ : state) {
        deck.Fill();
        deck.Shuffle();
        benchmark::DoNotOptimize(deck.DealHand());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BareDrawsAndExchanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
