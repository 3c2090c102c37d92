#include "PayoutSums.h"

#include "Binomial.h"

namespace Strategy {

PayoutSums::PayoutSums(const DrawCounts& counts, const PayTable& payTable)
    : counts_(counts), payTable_(payTable)
{
    for (int size = 0; size < HandSize; ++size) {
        std::vector<std::int64_t>& sums = bySize_[std::size_t(size)];
        sums.resize(std::size_t(Choose(counts.DeckCards(), size)));
        for (std::size_t index = 0; index < sums.size(); ++index)
            sums[index] = counts.WeighSet(size, std::int32_t(index), payTable.multiplier.data());
    }
}

} // namespace Strategy
