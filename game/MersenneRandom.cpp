#include "MersenneRandom.h"

void MersenneRandom::Seed(std::uint64_t seed) { engine_.seed(seed); }
double MersenneRandom::NextReal() { return ToUnitReal(engine_()); }

namespace {

// Refilling the generator's state takes most of a shuffle's time. Built whole into this loop,
// the refill is vectorized by the compiler where the processor compares 64-bit lanes
// (SSE4.1, or wider with AVX2; the clone is chosen when the program loads); the plain
// x86-64 build turns its selects into branches that go either way at random.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "sse4.1", "default")))
#endif
// GCC inlines the generator's refill only when told to flatten; clang takes no such hint on a
// function of several clones.
#if !defined(__clang__)
__attribute__((flatten))
#endif
void FillWithReals(std::mt19937_64& engine, std::span<double> reals)
{
    for (double& real : reals)
        real = MersenneRandom::ToUnitReal(engine());
}

} // namespace

void MersenneRandom::NextReals(std::span<double> reals) { FillWithReals(engine_, reals); }
