// Runs work(part) for part = 0 .. parts - 1, each on its own thread (the first on the
// caller's), and waits for all of them.
#pragma once

#include <thread>
#include <vector>

namespace Strategy {

// The threads worth starting on this machine.
inline unsigned UsefulThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : (cores > 8 ? 8 : cores);
}

template <typename Work>
void RunParts(unsigned parts, Work work)
{
    std::vector<std::jthread> others;
    for (unsigned part = 1; part < parts; ++part)
        others.emplace_back([&work, part] { work(part); });
    work(0u);
}

} // namespace Strategy
