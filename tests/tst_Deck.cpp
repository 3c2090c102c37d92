/*
 * Exercises the engine's deck: filling, shuffling and dealing cards, plus the random generator and
 * clock that a shuffle rests on. Tests set deck fields directly, call one engine step, then read
 * back the deck, the hand and what the table and generator recorded. Positions and card codes both
 * run from 1 to 52, so after filling, a card's code equals its position and expected cards can be
 * read off the position. Shuffles repeat exactly because their seed comes from a clock that the
 * tests control.
 */
#include "EngineFixture.h"

#include <QtTest>

#include <algorithm>
#include <numeric>

namespace {
// Sorting a copy and comparing it with 1 to 52 catches a lost, doubled or out-of-range code at
// once, whatever order the deck is in. The engine's own deck stays untouched.
bool IsFullDeck(const GameEngine& engine)
{
    std::vector<CardCode> cards(engine.DeckCards.begin(), engine.DeckCards.end());
    std::sort(cards.begin(), cards.end());
    std::vector<CardCode> all(52);
    std::iota(all.begin(), all.end(), 1);
    return cards == all;
}

// A generator that returns the reals it is given, to reach the edges of [0, 1).
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(double real) : real_(real) {}
    // Seeding is ignored, so the reseed inside a shuffle cannot replace the scripted value.
    void Seed(std::uint64_t) override {}
    double NextReal() override { return real_; }

private:
    double real_;
};
} // namespace

class DeckTest : public QObject {
    Q_OBJECT

private slots:
    void fillDeckPutsCodesInOrder();
    void shuffleKeepsTheCardsAndReseedsFromTheClock();
    void sameClockReadingGivesTheSameShuffle();
    void shufflePositionsStayInsideTheDeck_data();
    void shufflePositionsStayInsideTheDeck();
    void generatorRealsStayBelowOne();
    void generatorBatchesAreItsSingleDraws_data();
    void generatorBatchesAreItsSingleDraws();
    void takingPosition52WrapsAndReshuffles();
    void dealHandShowsFiveFacesAndTheChosenBack();
    void dealAcrossTheWrapNeverRepeatsACard();
    void dealerPassesOverCardsInPlay();
    void systemClockTicksFasterThanAMillisecond();
};

void DeckTest::fillDeckPutsCodesInOrder()
{
    EngineFixture f;
    QCOMPARE(f.engine.DeckCards[1], 0); // nothing before the first deal
    f.engine.FillDeck();
    for (int i = 1; i <= 52; ++i)
        QCOMPARE(f.engine.DeckCards[i], i);
}

void DeckTest::shuffleKeepsTheCardsAndReseedsFromTheClock()
{
    EngineFixture f;
    f.engine.FillDeck();
    f.engine.DeckPos = 17;
    f.engine.ShuffleDeck();
    f.engine.ShuffleDeck();
    QVERIFY(IsFullDeck(f.engine));
    QCOMPARE(f.engine.DeckPos, 17);
    // The fixture's clock starts at 1000 and moves on by one per reading, so two seeds in a row
    // prove one reading per shuffle.
    QCOMPARE(f.random.seeds, (std::vector<std::uint64_t>{1000, 1001}));
    // Two shuffles, each taking two reals for each exchange.
    QCOMPARE(f.random.reals, 2LL * 2 * GameEngine::ShuffleExchanges);
    int moved = 0;
    for (int i = 1; i <= 52; ++i)
        moved += f.engine.DeckCards[i] != i;
    // A random order leaves about one card in its place on average, so 40 leaves a wide margin.
    QVERIFY(moved > 40);
}

void DeckTest::sameClockReadingGivesTheSameShuffle()
{
    EngineFixture a, b;
    a.engine.FillDeck();
    b.engine.FillDeck();
    a.engine.ShuffleDeck();
    b.engine.ShuffleDeck();
    QVERIFY(a.engine.DeckCards == b.engine.DeckCards);
    // Filled again so that both shuffles of this deck start from the same order and only the seed
    // differs.
    b.engine.FillDeck();
    b.engine.ShuffleDeck(); // the clock has moved on
    QVERIFY(!(a.engine.DeckCards == b.engine.DeckCards));
}

void DeckTest::shufflePositionsStayInsideTheDeck_data()
{
    QTest::addColumn<double>("real");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("largest real below one") << std::nextafter(1.0, 0.0);
}

void DeckTest::shufflePositionsStayInsideTheDeck()
{
    // Truncation keeps the extreme reals at positions 1 and 52 (the assertions of the
    // deck's index check catch anything outside).
    QFETCH(double, real);
    RecordingTable table;
    TickingClock clock(0);
    ScriptedRandom random(real);
    GameEngine engine(table, clock, random);
    engine.FillDeck();
    engine.ShuffleDeck();
    QVERIFY(IsFullDeck(engine));
}

void DeckTest::generatorRealsStayBelowOne()
{
    QCOMPARE(MersenneRandom::ToUnitReal(0), 0.0);
    // All bits set is the risky input: 2^64 - 1 rounds to 2^64 as a double, so plain division by
    // 2^64 would give exactly 1.0, and scaling that to the deck would land on position 53.
    QVERIFY(MersenneRandom::ToUnitReal(~std::uint64_t{0}) < 1.0);
}

void DeckTest::generatorBatchesAreItsSingleDraws_data()
{
    QTest::addColumn<int>("singlesFirst");
    QTest::addColumn<int>("batch");
    // The generator refills its state every 312 draws: batches that end at, before and past
    // a refill, and one that spans many.
    QTest::newRow("one draw") << 0 << 1;
    QTest::newRow("up to the refill") << 0 << 312;
    // 300 single draws leave 12 in the state, so a batch of 13 takes those and one from the
    // refilled state.
    QTest::newRow("across the refill") << 300 << 13;
    QTest::newRow("many refills, after singles") << 5 << 10000;
}

// Two generators with one seed run side by side: one draws singly to give the expected sequence,
// the other draws some singly and the rest as a batch.
void DeckTest::generatorBatchesAreItsSingleDraws()
{
    QFETCH(int, singlesFirst);
    QFETCH(int, batch);
    MersenneRandom singles, batches;
    singles.Seed(5489);
    batches.Seed(5489);
    std::vector<double> drawn(std::size_t(singlesFirst + batch));
    for (double& real : drawn)
        real = singles.NextReal();
    for (int i = 0; i < singlesFirst; ++i)
        QCOMPARE(batches.NextReal(), drawn[std::size_t(i)]);
    std::vector<double> batched(static_cast<std::size_t>(batch));
    batches.NextReals(batched);
    QVERIFY(std::equal(batched.begin(), batched.end(), drawn.begin() + singlesFirst));
    // One more draw from each shows that the batch left its generator at the same point in the
    // sequence.
    QCOMPARE(batches.NextReal(), singles.NextReal());
    // The standard fixes the 10,000th number of this generator from its default seed.
    if (drawn.size() >= 10000)
        QCOMPARE(drawn[9999], MersenneRandom::ToUnitReal(9981545732273789042ULL));
}

void DeckTest::takingPosition52WrapsAndReshuffles()
{
    EngineFixture f;
    f.engine.FillDeck();
    f.engine.DeckPos = 52;
    CardsInPlay inPlay;
    // The card must be read before the reshuffle, otherwise position 52 could hold another code.
    QCOMPARE(f.engine.DealCard(inPlay), 52);
    QCOMPARE(f.engine.DeckPos, 1);
    QCOMPARE(f.random.seeds.size(), std::size_t{1}); // reshuffled, though no card follows
    QVERIFY(IsFullDeck(f.engine));
}

void DeckTest::dealHandShowsFiveFacesAndTheChosenBack()
{
    EngineFixture f;
    f.engine.DeckBack = CardBack::Roses;
    f.engine.FillDeck();
    f.engine.DeckPos = 3;
    f.engine.DealHand();
    for (int slot = 1; slot <= 5; ++slot) {
        // Dealing starts at position 3 of an ordered deck, so slot 1 gets code 3 and slot 5 gets
        // code 7.
        const CardCode code = slot + 2;
        QCOMPARE(f.engine.Hand[slot], code);
        QCOMPARE(f.engine.EvalHand[slot], code);
        QCOMPARE(f.table.cardz[slot].card, CardOf(code));
        QCOMPARE(f.table.cardz[slot].suit, Suit::Hearts);
        QCOMPARE(f.table.cardz[slot].showDeck, false);
    }
    // View 6 is the deck itself, which carries the chosen back along with the five hand views.
    for (int view = 1; view <= 6; ++view)
        QCOMPARE(f.table.cardz[view].deck, CardBack::Roses);
    QCOMPARE(f.engine.DeckPos, 8);
}

void DeckTest::dealAcrossTheWrapNeverRepeatsACard()
{
    // Positions 50, 51 and 52, then the reshuffled deck: whatever the reshuffle brings to
    // the top, the hand holds five different cards.
    for (std::uint64_t start = 0; start < 300; ++start) {
        RecordingTable table;
        // The first shuffle is seeded with start and the one at the wrap with the next reading, so
        // each round tries a different pair of orders.
        TickingClock clock(start);
        MersenneRandom random;
        GameEngine engine(table, clock, random);
        engine.FillDeck();
        engine.ShuffleDeck();
        engine.DeckPos = 50;
        // Saved before dealing, since the wrap reshuffles the deck and position 52 may then hold
        // something else.
        const CardCode third = engine.DeckCards[52];
        engine.DealHand();
        std::vector<CardCode> hand(engine.Hand.begin(), engine.Hand.end());
        std::sort(hand.begin(), hand.end());
        QVERIFY2(std::adjacent_find(hand.begin(), hand.end()) == hand.end(),
                 qPrintable(QString("clock start %1").arg(start)));
        QCOMPARE(engine.Hand[3], third);
        // Slots 4 and 5 use up at least positions 1 and 2 of the new order; each card passed over
        // as already in hand moves the position further.
        QVERIFY(engine.DeckPos >= 3);
    }
}

// With 10 and 11 in play, dealing from position 10 skips to 12 and leaves the position at 13. The
// dealt card joins those in play, so the caller need not add it.
void DeckTest::dealerPassesOverCardsInPlay()
{
    EngineFixture f;
    f.engine.FillDeck();
    f.engine.DeckPos = 10;
    CardsInPlay inPlay;
    inPlay.Add(10);
    inPlay.Add(11);
    QCOMPARE(f.engine.DealCard(inPlay), 12);
    QCOMPARE(f.engine.DeckPos, 13);
    QVERIFY(inPlay.Contains(12));
    QCOMPARE(f.engine.DealCard(inPlay), 13);
}

void DeckTest::systemClockTicksFasterThanAMillisecond()
{
    // Two shuffles in the same millisecond must still get different seeds.
    SystemClock clock;
    const std::uint64_t first = clock.Now();
    std::uint64_t second = clock.Now();
    while (second == first)
        second = clock.Now();
    // The subtraction is unsigned, so a clock that stepped backwards would give a huge difference
    // and fail here too.
    QVERIFY(second - first < 1'000'000);
}

QTEST_APPLESS_MAIN(DeckTest)
#include "tst_Deck.moc"
