// The tables that the hint and the trainer read (the draw counts and the game's pay table
// summed over them), built once, on a thread of their own, when first needed.
#pragma once

#include "DrawCounts.h"

#include <future>
#include <memory>

namespace Strategy {

class AnalysisTables {
public:
    AnalysisTables();
    ~AnalysisTables();
    AnalysisTables(const AnalysisTables&) = delete;
    AnalysisTables& operator=(const AnalysisTables&) = delete;

    // Starts building the tables on a thread of their own, unless started already.
    void Prepare();
    // Whether they are built, so that Sums() returns at once.
    bool Ready() const;
    // The game's pay table summed over the draw counts: waits for the build, or builds
    // them here when Prepare() was never called.
    const PayoutSums& Sums();

private:
    struct Tables;
    std::shared_future<std::shared_ptr<const Tables>> tables_;
};

} // namespace Strategy
