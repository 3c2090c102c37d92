// The payouts of one pay table summed over the hands of each set of DrawCounts: what
// choosing the best hold reads, one number per set.
#pragma once

#include "DrawCounts.h"
#include "game/PayTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Strategy {

class PayoutSums {
public:
    // Keeps a reference to `counts`, which must outlive it.
    PayoutSums(const DrawCounts& counts, const PayTable& payTable);

    const DrawCounts& Counts() const { return counts_; }
    const PayTable& Table() const { return payTable_; }
    // Keys as DrawCounts::OfSet takes them.
    std::int64_t OfSet(int count, std::int32_t key) const
    {
        return count == HandSize ? payTable_.multiplier[std::size_t(key)]
                                 : bySize_[std::size_t(count)][std::size_t(key)];
    }

private:
    const DrawCounts& counts_;
    PayTable payTable_;
    std::array<std::vector<std::int64_t>, 5> bySize_;
};

} // namespace Strategy
