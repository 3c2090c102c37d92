// qntaro-sim play: whole hands through the engine, clicked and answered as a player would.
#include "SimCommands.h"

#include "PlayerTable.h"
#include "game/GameEngine.h"
#include "game/GameTexts.h"
#include "stats/FiguresJson.h"
#include "stats/JsonArray.h"
#include "stats/PlayRecorder.h"
#include "strategy/AnalysisTables.h"
#include "strategy/HoldValue.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iomanip>
#include <limits>
#include <memory>
#include <numeric>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// Which slots to keep: the whole hand, nothing, a paying hand or the pairs in it, or the
// best hold (`sums` is there for that one).
OneBasedArray<bool, 5> ChooseHolds(const GameEngine& engine, HoldPolicy hold, int dealtCategory,
                                   const Strategy::PayoutSums* sums)
{
    OneBasedArray<bool, 5> keep{};
    if (hold == HoldPolicy::Best) {
        const Strategy::HoldValue best = Strategy::BestHold(*sums, Strategy::DealtHandOf(engine));
        for (int slot = 1; slot <= 5; ++slot)
            keep[slot] = best.Holds(slot);
        return keep;
    }
    keep.Fill(hold == HoldPolicy::All || (hold == HoldPolicy::Pairs && dealtCategory > 0));
    if (hold == HoldPolicy::Pairs && dealtCategory == 0) {
        std::array<int, 14> perRank{};
        const HandCards& hand = engine.State().hand;
        // The joker, always worth keeping, counts as rank 0.
        const auto rankOf = [](CardCode card) { return card == JokerCode ? 0 : CardRank(card); };
        for (const CardCode card : hand)
            ++perRank[std::size_t(rankOf(card))];
        for (int slot = 1; slot <= 5; ++slot)
            keep[slot] = hand[slot] == JokerCode || perRank[std::size_t(rankOf(hand[slot]))] >= 2;
    }
    return keep;
}

// The rules the game's state keeps between clicks; empty when they all hold.
std::string BrokenInvariant(const GameEngine& engine)
{
    const Deck& cards = engine.DeckInUse();
    const int size = cards.Size();
    if (cards.Position() < 1 || cards.Position() > size)
        return "DeckPos " + std::to_string(cards.Position()) + " outside 1.." + std::to_string(size);
    std::array<CardCode, Deck::MaxCards> deck{};
    std::copy(cards.Cards().begin(), cards.Cards().begin() + size, deck.begin());
    std::sort(deck.begin(), deck.begin() + size);
    std::array<CardCode, Deck::MaxCards> all{};
    std::iota(all.begin(), all.begin() + size, 1);
    if (deck != all)
        return "the deck is not the " + std::to_string(size) + " cards";
    const GameState& state = engine.State();
    if (state.inDraw && state.inDouble)
        return "InDraw and InDouble both true";
    if (std::set<CardCode>(state.hand.begin(), state.hand.end()).size() != 5)
        return "a card twice in the hand";
    return {};
}

} // namespace

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err)
{
    // The analysis tables, for the best hold and the recorder's judgement of the holds:
    // built once, and only when one of them asks.
    const PayTable payTable = options.game ? options.game->payTable : PayTable::Classic();
    Strategy::AnalysisTables tables(payTable);
    PlayerTable table(options.doubling);
    const std::unique_ptr<Clock> clock = MakeClock(options.seed);
    MersenneRandom random;
    GameEngine engine(table, *clock, random, payTable);
    table.Attach(engine);
    PlayRecorder recorder(tables);
    if (options.stats)
        engine.SetEvents(&recorder);
    engine.StartUp();
    if (options.game)
        engine.ChangeBet(payTable.fullStakeCoins);

    std::array<std::int64_t, PayTable::MaxCategories> categories{};
    std::int64_t staked = 0, paid = 0, picks = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t hand = 1; hand <= options.hands; ++hand) {
        table.doublesTakenThisHand = 0;
        table.litRow = 0;
        engine.DealOrDraw(); // deal and stake
        if (!engine.State().inDraw) {
            err << "qntaro-sim play: hand " << hand << " was not staked\n";
            return ExitInvariantBroken;
        }
        staked += engine.State().bet;
        const std::int32_t cashAfterStake = engine.State().cash;

        const OneBasedArray<bool, 5> keep = ChooseHolds(
            engine, options.hold, table.litRow,
            options.hold == HoldPolicy::Best ? &tables.SumsAt(engine.State().bet) : nullptr);
        for (int slot = 1; slot <= 5; ++slot) {
            // A slot shown face down after a new game needs two clicks to be replaced.
            for (int click = 0; click < 2 && engine.State().held[slot] != keep[slot]; ++click)
                engine.ChooseCard(slot);
        }

        table.litRow = 0;
        engine.DealOrDraw(); // draw and settle
        ++categories[std::size_t(table.litRow)];
        while (engine.State().inDouble) {
            engine.ChooseCard(2); // always the second card
            ++picks;
        }
        paid += std::int64_t{engine.State().cash} - cashAfterStake;

        const std::string broken = BrokenInvariant(engine);
        if (!broken.empty()) {
            err << "qntaro-sim play: after hand " << hand << ": " << broken << '\n';
            return ExitInvariantBroken;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    out << "{\"hands\":" << options.hands << ",\"staked\":" << staked << ",\"paid\":" << paid
        << ",\"return\":" << std::setprecision(6) << std::fixed
        << (staked != 0 ? double(paid) / double(staked) : 0.0) << ",\"categories\":";
    WriteJsonArray(out, std::span(categories).first(std::size_t(payTable.Categories())));
    out << ",\"doubles_won\":" << picks - table.doublesLost
        << ",\"doubles_lost\":" << table.doublesLost << ",\"seconds\":" << seconds;
    if (options.stats) {
        out << ",\"stats\":";
        WriteFiguresJson(out, recorder.Figures(), payTable.Categories());
    }
    out << "}\n";
    return ExitOk;
}
