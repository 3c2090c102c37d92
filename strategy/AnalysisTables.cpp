#include "AnalysisTables.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace Strategy {

struct AnalysisTables::Tables {
    explicit Tables(const PayTable& table) : payTable(table)
    {
        if (payTable.AtStake(1) != payTable)
            belowFullStake.emplace(counts, payTable.AtStake(1));
    }

    PayTable payTable;
    DrawCounts counts{payTable};
    PayoutSums sums{counts, payTable};
    // A casino table's below its full stake, where the royal flush pays less; none where
    // every stake pays alike.
    std::optional<PayoutSums> belowFullStake;
};

AnalysisTables::AnalysisTables(const PayTable& payTable) : payTable_(payTable) {}

// A build still running is waited for: its thread reads nothing of this object.
AnalysisTables::~AnalysisTables()
{
    if (tables_.valid())
        tables_.wait();
}

void AnalysisTables::Prepare()
{
    if (!tables_.valid())
        tables_ = std::async(std::launch::async, [payTable = payTable_] {
            return std::shared_ptr<const Tables>(new Tables{payTable});
        }).share();
}

bool AnalysisTables::Ready() const
{
    return tables_.valid() &&
           tables_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const PayoutSums& AnalysisTables::SumsAt(std::int32_t stake)
{
    Prepare();
    const Tables& tables = *tables_.get();
    return tables.belowFullStake && tables.payTable.AtStake(stake) != tables.payTable
        ? *tables.belowFullStake
        : tables.sums;
}

const PayoutSums& AnalysisTables::Sums()
{
    Prepare();
    return tables_.get()->sums;
}

const PayTableReturn& AnalysisTables::BestPlay()
{
    Prepare();
    std::call_once(bestPlayOnce_, [this] {
        bestPlay_ = AnalyzePayTable(tables_.get()->counts, payTable_,
                                    std::max(1u, std::thread::hardware_concurrency()));
        bestPlayReady_ = true;
    });
    return bestPlay_;
}

void AnalysisTables::PrepareBestPlay()
{
    Prepare(); // on this thread: Prepare() is not for two threads at once
    if (!bestPlayRun_.valid())
        bestPlayRun_ = std::async(std::launch::async, [this] { BestPlay(); });
}

} // namespace Strategy
