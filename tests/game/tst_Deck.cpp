#include "tests/CardNotation.h"
#include "tests/EngineFixture.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

namespace {
bool IsFullDeck(const Deck& deck)
{
    std::vector<CardCode> cards(deck.Cards().begin(), deck.Cards().begin() + deck.Size());
    std::sort(cards.begin(), cards.end());
    std::vector<CardCode> all(std::size_t(deck.Size()));
    std::iota(all.begin(), all.end(), 1);
    return cards == all;
}

// Takes `count` cards, so that the next comes from `count` places further on.
void TakeCards(Deck& deck, int count)
{
    CardsInPlay taken;
    for (int card = 0; card < count; ++card)
        deck.Deal(taken);
}

// A generator that returns the reals it is given, to reach the edges of [0, 1).
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(double real) : real_(real) {}
    void Seed(std::uint64_t) override {}
    double NextReal() override { return real_; }

private:
    double real_;
};

// A deck on a ticking clock, drawing from a generator that counts its use.
struct DeckFixture {
    TickingClock clock{1000};
    CountingRandom random;
    Deck deck{clock, random};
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
    void generatorIsTheStandardMersenneTwister_data();
    void generatorIsTheStandardMersenneTwister();
    void takingPosition52WrapsAndReshuffles();
    void dealHandTakesFiveFromThePosition();
    void dealHandShowsFiveFacesAndTheChosenBack();
    void dealAcrossTheWrapNeverRepeatsACard();
    void dealerPassesOverCardsInPlay();
    void jokerDeckDealsTheJokerButNotToTheDoubleUp();
    void systemClockTicksFasterThanAMillisecond();
};

void DeckTest::fillDeckPutsCodesInOrder()
{
    DeckFixture f;
    QCOMPARE(f.deck.Cards()[1], 0); // nothing before the first deal
    f.deck.Fill();
    for (int i = 1; i <= 52; ++i)
        QCOMPARE(f.deck.Cards()[i], i);
}

void DeckTest::shuffleKeepsTheCardsAndReseedsFromTheClock()
{
    DeckFixture f;
    f.deck.Fill();
    TakeCards(f.deck, 16);
    f.deck.Shuffle();
    f.deck.Shuffle();
    QVERIFY(IsFullDeck(f.deck));
    QCOMPARE(f.deck.Position(), 17);
    QCOMPARE(f.random.seeds, (std::vector<std::uint64_t>{1000, 1001}));
    QCOMPARE(f.random.reals, 2LL * 2 * Deck::ShuffleExchanges);
    int moved = 0;
    for (int i = 1; i <= 52; ++i)
        moved += f.deck.Cards()[i] != i;
    QVERIFY(moved > 40);
}

void DeckTest::sameClockReadingGivesTheSameShuffle()
{
    DeckFixture a, b;
    a.deck.Fill();
    b.deck.Fill();
    a.deck.Shuffle();
    b.deck.Shuffle();
    QVERIFY(a.deck.Cards() == b.deck.Cards());
    b.deck.Fill();
    b.deck.Shuffle(); // the clock has moved on
    QVERIFY(!(a.deck.Cards() == b.deck.Cards()));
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
    TickingClock clock(0);
    ScriptedRandom random(real);
    Deck deck(clock, random);
    deck.Fill();
    deck.Shuffle();
    QVERIFY(IsFullDeck(deck));
}

void DeckTest::generatorRealsStayBelowOne()
{
    QCOMPARE(MersenneRandom::ToUnitReal(0), 0.0);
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
    QTest::newRow("across the refill") << 300 << 13;
    QTest::newRow("many refills, after singles") << 5 << 10000;
}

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
    QCOMPARE(batches.NextReal(), singles.NextReal());
    // The standard fixes the 10,000th number of this generator from its default seed.
    if (drawn.size() >= 10000)
        QCOMPARE(drawn[9999], MersenneRandom::ToUnitReal(9981545732273789042ULL));
}

void DeckTest::generatorIsTheStandardMersenneTwister_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("a clock reading") << quint64(1734512345678);
    QTest::newRow("zero") << quint64(0);
    QTest::newRow("all bits") << ~quint64(0);
}

// Number for number std::mt19937_64 from the same seed, drawn one by one and in batches, so
// that every saved seed deals the hands it always dealt.
void DeckTest::generatorIsTheStandardMersenneTwister()
{
    QFETCH(quint64, seed);
    std::mt19937_64 standard(seed);
    MersenneRandom singles, batches;
    singles.Seed(seed);
    batches.Seed(seed);
    std::vector<double> batched(3 * MersenneRandom::StateSize + 7);
    batches.NextReals(batched);
    for (double batchReal : batched) {
        const double expected = MersenneRandom::ToUnitReal(standard());
        QCOMPARE(singles.NextReal(), expected);
        QCOMPARE(batchReal, expected);
    }
}

void DeckTest::takingPosition52WrapsAndReshuffles()
{
    DeckFixture f;
    f.deck.Fill();
    TakeCards(f.deck, 51);
    CardsInPlay inPlay;
    QCOMPARE(f.deck.Deal(inPlay), 52);
    QCOMPARE(f.deck.Position(), 1);
    QCOMPARE(f.random.seeds.size(), std::size_t{1}); // reshuffled, though no card follows
    QVERIFY(IsFullDeck(f.deck));
}

void DeckTest::dealHandTakesFiveFromThePosition()
{
    DeckFixture f;
    f.deck.Fill();
    TakeCards(f.deck, 2);
    const HandCards hand = f.deck.DealHand();
    for (int slot = 1; slot <= 5; ++slot)
        QCOMPARE(hand[slot], slot + 2);
    QCOMPARE(f.deck.Position(), 8);
}

void DeckTest::dealHandShowsFiveFacesAndTheChosenBack()
{
    StackedFixture f;
    f.engine.ChangeDeck(CardBack::Roses);
    const std::vector<CardCode> dealt = CodesOf("3H 4H 5H 6H 7H");
    f.StackDeal(dealt);
    f.engine.DealOrDraw();
    for (int slot = 1; slot <= 5; ++slot) {
        const CardCode code = dealt[std::size_t(slot - 1)];
        QCOMPARE(f.engine.State().hand[slot], code);
        QCOMPARE(f.table.cards[slot].card, CardOf(code));
        QCOMPARE(f.table.cards[slot].suit, Suit::Hearts);
        QCOMPARE(f.table.cards[slot].showsBack, false);
    }
    QCOMPARE(f.table.LitRows(), std::vector<int>{2}); // these five were evaluated: a straight flush
    for (int view = 1; view <= 6; ++view)
        QCOMPARE(f.table.cards[view].back, CardBack::Roses);
    QCOMPARE(f.engine.DeckInUse().Position(), 6);
}

void DeckTest::dealAcrossTheWrapNeverRepeatsACard()
{
    // Positions 50, 51 and 52, then the reshuffled deck: whatever the reshuffle brings to
    // the top, the hand holds five different cards.
    for (std::uint64_t start = 0; start < 300; ++start) {
        TickingClock clock(start);
        MersenneRandom random;
        Deck deck(clock, random);
        deck.Fill();
        deck.Shuffle();
        TakeCards(deck, 49);
        const CardCode third = deck.Cards()[52];
        const HandCards dealt = deck.DealHand();
        std::vector<CardCode> hand(dealt.begin(), dealt.end());
        std::sort(hand.begin(), hand.end());
        QVERIFY2(std::adjacent_find(hand.begin(), hand.end()) == hand.end(),
                 qPrintable(QString("clock start %1").arg(start)));
        QCOMPARE(dealt[3], third);
        QVERIFY(deck.Position() >= 3);
    }
}

void DeckTest::dealerPassesOverCardsInPlay()
{
    DeckFixture f;
    f.deck.Fill();
    TakeCards(f.deck, 9);
    CardsInPlay inPlay;
    inPlay.Add(10);
    inPlay.Add(11);
    QCOMPARE(f.deck.Deal(inPlay), 12);
    QCOMPARE(f.deck.Position(), 13);
    QVERIFY(inPlay.Contains(12));
    QCOMPARE(f.deck.Deal(inPlay), 13);
}

void DeckTest::jokerDeckDealsTheJokerButNotToTheDoubleUp()
{
    DeckFixture f;
    f.deck.Resize(Deck::MaxCards);
    f.deck.Fill();
    f.deck.Shuffle();
    QVERIFY(IsFullDeck(f.deck)); // 1..53
    // Dealt all the way round, the joker comes once a deck; a double-up hand never holds it.
    int jokers = 0;
    for (int deal = 0; deal < 53; ++deal) {
        const HandCards hand = f.deck.DealHand();
        jokers += int(std::count(hand.begin(), hand.end(), JokerCode));
        const HandCards doubleUp = f.deck.DealHand(true);
        QVERIFY(std::count(doubleUp.begin(), doubleUp.end(), JokerCode) == 0);
    }
    QVERIFY(jokers >= 1);
    QVERIFY(IsFullDeck(f.deck));
}

void DeckTest::systemClockTicksFasterThanAMillisecond()
{
    // Two shuffles in the same millisecond must still get different seeds.
    SystemClock clock;
    const std::uint64_t first = clock.Now();
    std::uint64_t second = clock.Now();
    while (second == first)
        second = clock.Now();
    QVERIFY(second - first < 1'000'000);
}

QTEST_APPLESS_MAIN(DeckTest)
#include "tst_Deck.moc"
