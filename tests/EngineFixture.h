// An engine on a recording table, with a fake clock and a generator that counts its use.
#pragma once

#include "GameEngine.h"
#include "RecordingTable.h"

#include <algorithm>
#include <deque>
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

// Stacks the deck: the next shuffle of an ordered deck puts the given cards on top, in
// order, by exchanges it scripts; later exchanges change nothing. Shuffles with nothing
// stacked leave the deck as it is.
class StackedRandom final : public RandomSource {
public:
    void StackNextShuffle(const std::vector<CardCode>& top)
    {
        std::vector<CardCode> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[std::size_t(i)] = i + 1;
        std::vector<double> reals;
        for (std::size_t position = 0; position < top.size(); ++position) {
            const auto found = std::size_t(std::find(deck.begin(), deck.end(), top[position]) - deck.begin());
            reals.push_back(PositionReal(position));
            reals.push_back(PositionReal(found));
            std::swap(deck[position], deck[found]);
        }
        queued_.push_back(reals);
    }
    void Seed(std::uint64_t) override
    {
        current_.clear();
        next_ = 0;
        if (!queued_.empty()) {
            current_ = queued_.front();
            queued_.pop_front();
        }
    }
    double NextReal() override { return next_ < current_.size() ? current_[next_++] : 0.0; }

private:
    static double PositionReal(std::size_t position) { return (double(position) + 0.5) / 52.0; }

    std::deque<std::vector<double>> queued_;
    std::vector<double> current_;
    std::size_t next_ = 0;
};

// An engine started up on a recording table and a ticking clock, drawing from `Random`.
template <typename Random>
struct EngineOn {
    RecordingTable table;
    TickingClock clock{1000};
    Random random;
    GameEngine engine{table, clock, random};

    EngineOn() { engine.StartUp(); }
};

struct EngineFixture : EngineOn<CountingRandom> {
    // Puts the five codes into Hand and EvalHand, as the game does before evaluating.
    void SetHand(std::initializer_list<CardCode> codes)
    {
        int slot = 1;
        for (const CardCode code : codes)
            engine.Hand[slot++] = code;
        engine.EvalHand = engine.Hand;
    }
};

// An engine whose deals come from stacked decks.
struct StackedFixture : EngineOn<StackedRandom> {
    // The next deal starts from an ordered deck with these cards on top (DeckPos 1).
    void StackDeal(const std::vector<CardCode>& top)
    {
        engine.DeckPos = 1;
        random.StackNextShuffle(top);
    }
};
