// The tables that the hint, the trainer and the statistics read (the draw counts and a pay
// table summed over them), built once, on a thread of their own, when first needed.
#pragma once

#include "DrawCounts.h"
#include "PayTableReturn.h"
#include "PayoutSums.h"

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace Strategy {

class AnalysisTables {
public:
    explicit AnalysisTables(const PayTable& payTable = PayTable::Classic());
    ~AnalysisTables();
    AnalysisTables(const AnalysisTables&) = delete;
    AnalysisTables& operator=(const AnalysisTables&) = delete;

    // Starts building the tables on a thread of their own, unless started already.
    void Prepare();
    // Whether they are built, so that Sums() returns at once.
    bool Ready() const;
    // The pay table summed over the draw counts: waits for the build, or builds them here
    // when Prepare() was never called.
    const PayoutSums& Sums();
    // The same for a hand staked at `stake`: a casino game's royal flush pays less below
    // its full stake, and the best hold may then differ.
    const PayoutSums& SumsAt(std::int32_t stake);
    // The pay table's return and the share of each final hand when every deal is held the
    // best way: worked out once, on the first call, from the tables.
    const PayTableReturn& BestPlay();
    // Starts working out BestPlay() on a thread of its own, unless started already, so that
    // a window can show it once BestPlayReady() without waiting for it.
    void PrepareBestPlay();
    bool BestPlayReady() const { return bestPlayReady_; }

private:
    struct Tables;
    PayTable payTable_;
    std::shared_future<std::shared_ptr<const Tables>> tables_;
    std::once_flag bestPlayOnce_;
    PayTableReturn bestPlay_;
    std::atomic<bool> bestPlayReady_ = false;
    // Last, so that a run still going is waited for before the rest goes.
    std::future<void> bestPlayRun_;
};

} // namespace Strategy
