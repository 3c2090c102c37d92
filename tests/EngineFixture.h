// An engine on a recording table, with a fake clock and a generator that counts its use.
#pragma once

#include "GameEngine.h"
#include "RecordingTable.h"

#include <initializer_list>
#include <vector>

class CountingRandom final : public RandomSource {
public:
    void Seed(std::uint64_t seed) override
    {
        seeds.push_back(seed);
        inner_.Seed(seed);
    }
    double NextReal() override
    {
        ++reals;
        return inner_.NextReal();
    }

    std::vector<std::uint64_t> seeds;
    long long reals = 0;

private:
    MersenneRandom inner_;
};

struct EngineFixture {
    RecordingTable table;
    TickingClock clock{1000};
    CountingRandom random;
    GameEngine engine{table, clock, random};

    EngineFixture() { engine.StartUp(); }

    // Puts the five codes into Hand and EvalHand, as the game does before evaluating.
    void SetHand(std::initializer_list<CardCode> codes)
    {
        int slot = 1;
        for (const CardCode code : codes)
            engine.Hand[slot++] = code;
        engine.EvalHand = engine.Hand;
    }
};
