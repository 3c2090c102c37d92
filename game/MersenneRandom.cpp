#include "MersenneRandom.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

// The 64-bit Mersenne Twister's constants (std::mt19937_64).
constexpr std::size_t N = MersenneRandom::StateSize;
constexpr std::size_t M = 156;
constexpr std::uint64_t MatrixA = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t UpperMask = ~std::uint64_t{0} << 31;
constexpr std::uint64_t LowerMask = ~UpperMask;
constexpr std::uint64_t SeedMultiplier = 6364136223846793005ULL;

constexpr std::uint64_t Twist(std::uint64_t current, std::uint64_t next, std::uint64_t far)
{
    const std::uint64_t y = (current & UpperMask) | (next & LowerMask);
    // Without a branch, so that the loops below vectorize.
    return far ^ (y >> 1) ^ (MatrixA & (std::uint64_t{0} - (y & 1)));
}

constexpr std::uint64_t Temper(std::uint64_t z)
{
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
    z ^= (z << 37) & 0xFFF7EEE000000000ULL;
    z ^= z >> 43;
    return z;
}

// ToUnitReal(bits), in operations that have vector forms: no processor before AVX-512
// converts 64-bit integers to doubles in a vector, but the real's 53 bits, taken as two
// halves below 2^52, each become a double exactly by the bits of 2^52 put above them, and
// the halves' sum is exact too, so the real is the same to the last bit.
inline double UnitReal(std::uint64_t bits)
{
    constexpr std::uint64_t TwoToThe52 = 0x4330000000000000ULL; // as a double's bits
    const std::uint64_t real = bits >> 11;
    const double high = std::bit_cast<double>((real >> 26) | TwoToThe52) - 0x1p52;
    const double low = std::bit_cast<double>((real & ((std::uint64_t{1} << 26) - 1)) | TwoToThe52)
                       - 0x1p52;
    return (high * 0x1p26 + low) * 0x1p-53;
}

// The loops below are vectorized where the processor has the lanes for them (SSE4.1, or
// wider with AVX2; the clone is chosen when the program loads).
#if defined(__x86_64__) && defined(__GNUC__)
#define QNTARO_VECTOR_CLONES __attribute__((target_clones("avx2", "sse4.1", "default")))
#else
#define QNTARO_VECTOR_CLONES
#endif

QNTARO_VECTOR_CLONES
void RefillState(std::uint64_t* x)
{
    for (std::size_t k = 0; k < N - M; ++k)
        x[k] = Twist(x[k], x[k + 1], x[k + M]);
    for (std::size_t k = N - M; k < N - 1; ++k)
        x[k] = Twist(x[k], x[k + 1], x[k - (N - M)]);
    x[N - 1] = Twist(x[N - 1], x[0], x[M - 1]);
}

QNTARO_VECTOR_CLONES
void TemperIntoReals(const std::uint64_t* words, std::size_t count, double* reals)
{
    for (std::size_t i = 0; i < count; ++i)
        reals[i] = UnitReal(Temper(words[i]));
}

} // namespace

void MersenneRandom::Seed(std::uint64_t seed)
{
    state_[0] = seed;
    for (std::size_t i = 1; i < N; ++i)
        state_[i] = SeedMultiplier * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
    next_ = StateSize;
}

void MersenneRandom::Refill()
{
    RefillState(state_.data());
    next_ = 0;
}

double MersenneRandom::NextReal()
{
    if (next_ == StateSize)
        Refill();
    return ToUnitReal(Temper(state_[std::size_t(next_++)]));
}

void MersenneRandom::NextReals(std::span<double> reals)
{
    while (!reals.empty()) {
        if (next_ == StateSize)
            Refill();
        const std::size_t count = std::min(reals.size(), std::size_t(StateSize - next_));
        TemperIntoReals(state_.data() + next_, count, reals.data());
        next_ += int(count);
        reals = reals.subspan(count);
    }
}
