#pragma once

#include "game/GameVariant.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

// Runs a benchmark once for each game of the catalogue, its index as the argument.
inline void EveryGame(benchmark::internal::Benchmark* benchmark)
{
    for (std::size_t game = 0; game < GameVariants().size(); ++game)
        benchmark->Arg(std::int64_t(game));
}
