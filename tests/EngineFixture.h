// An engine on a recording table, with a fake clock and a generator that counts its use.
#pragma once

#include "RecordingTable.h"
#include "game/GameEngine.h"

#include <algorithm>
#include <deque>
#include <numeric>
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

// Stacks the deck: the next shuffle of an ordered deck puts the given cards first, in
// order, by exchanges it scripts; later exchanges change nothing. The stacked deck starts
// at `start`, the position the next deal takes its first card from, and goes on round past
// position 52, so a deal from anywhere meets the same cards as one from the top. Shuffles
// with nothing stacked leave the deck as it is.
class StackedRandom final : public RandomSource {
public:
    void StackNextShuffle(const std::vector<CardCode>& top, int start = 1)
    {
        std::vector<CardCode> stacked(52);
        std::iota(stacked.begin(), stacked.end(), 1);
        for (std::size_t position = 0; position < top.size(); ++position)
            std::swap(stacked[position], *std::find(stacked.begin(), stacked.end(), top[position]));
        std::rotate(stacked.begin(), stacked.end() - (start - 1), stacked.end());

        std::vector<CardCode> deck(52);
        std::iota(deck.begin(), deck.end(), 1);
        std::vector<double> reals;
        for (std::size_t position = 0; position < deck.size(); ++position) {
            const auto found =
                std::size_t(std::find(deck.begin(), deck.end(), stacked[position]) - deck.begin());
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

    EngineOn()
    {
        table.AnswerThrough(engine);
        engine.StartUp();
    }

    // Puts the game where a test starts it, as a game taken up there would be; the table
    // shows nothing of the change.
    template <typename Change>
    void Adjust(Change change)
    {
        GameState state = engine.State();
        change(state);
        engine.Resume(state);
    }
};

using EngineFixture = EngineOn<CountingRandom>;

// An engine whose deals come from stacked decks.
struct StackedFixture : EngineOn<StackedRandom> {
    // The next deal starts with these cards, wherever the deck stands.
    void StackDeal(const std::vector<CardCode>& top)
    {
        random.StackNextShuffle(top, engine.DeckInUse().Position());
    }
};
