// The strategy analysis: hold values against every draw played out, the best hold of
// known deals, and the return of a whole pay table.
#include "strategy/AnalysisTables.h"
#include "tests/CardNotation.h"
#include "tests/GameReferenceEvaluator.h"
#include "tests/ReferenceEvaluator.h"

#include "game/GameVariant.h"
#include "strategy/DrawCounts.h"
#include "strategy/HoldValue.h"
#include "strategy/PayTableReturn.h"
#include "strategy/SuitClasses.h"
#include "tests/GameTable.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <set>

using namespace Strategy;

// Registers PayTable with Qt's meta-type system, so a test row can store a whole table in a
// QVariant and QFETCH can read it back.
Q_DECLARE_METATYPE(PayTable)

namespace {

// 52 choose 5, the five-card deals of a deck without a joker. The weights of the suit classes must
// add up to it exactly.
constexpr std::int64_t AllDeals = 2'598'960;

// Payout per coin by category index. Index 0 is the losing hand, index 1 the royal flush, and the
// 9 and 6 at indexes 4 and 5 are the full house and the flush.
PayTable NineSixJacks()
{
    return PayTable{{0, 800, 50, 25, 9, 6, 4, 3, 2, 1}};
}

// Keeps the cards in the order written, because the hold patterns name slots by position; sorting
// here would make them point at other cards.
DealtHand DealOf(const QString& cards)
{
    const std::vector<CardCode> codes = CodesOf(cards);
    // The copy below takes as many codes as the text gives, while the deal has room for exactly
    // five.
    Q_ASSERT(codes.size() == 5);
    DealtHand deal{};
    std::copy(codes.begin(), codes.end(), deal.begin());
    return deal;
}

// Slot 1 is the lowest bit, so "HH--H" gives 1 + 2 + 16 = 19. The pattern must have at least five
// characters, as each of them is read.
unsigned SlotsOf(const QString& pattern) // "HH--H": slots 1, 2 and 5 held
{
    unsigned mask = 0;
    for (int slot = 0; slot < 5; ++slot)
        if (pattern[slot] == 'H')
            mask |= 1u << slot;
    return mask;
}

// Every draw after holding `heldSlots` of a deal, from the cards of a deck of `deckCards`
// not dealt, played out and scored by `category` (an independent evaluator).
template <typename Category>
CategoryCounts PlayEveryDraw(const DealtHand& deal, unsigned heldSlots, int deckCards,
                             Category category)
{
    // The stub is what can still be drawn: 47 cards from a deck of 52, 48 from one of 53. Discards
    // stay out of it because they belong to the deal.
    std::vector<int> stub;
    for (int code = 1; code <= deckCards; ++code)
        if (std::find(deal.begin(), deal.end(), code) == deal.end())
            stub.push_back(code);
    // Held cards are packed to the front whatever their slots were, so the draw only has to fill
    // the places from `held` to the end.
    std::array<int, 5> hand{};
    int held = 0;
    for (int slot = 0; slot < 5; ++slot)
        if (heldSlots & (1u << slot))
            hand[std::size_t(held++)] = deal[std::size_t(slot)];
    CategoryCounts counts{};
    // The lambda receives itself as `self` in order to recurse. Each level starts after the card
    // chosen by the level above, so a set of drawn cards is counted once and not once per order:
    // two held cards of a 52-card deck give 47 choose 3 = 16,215 hands.
    const auto draw = [&](auto& self, int place, std::size_t from) -> void {
        if (place == 5) {
            // With all five cards held this is reached on the first call, and the dealt hand is
            // counted as the single outcome.
            ++counts[std::size_t(category(hand))];
            return;
        }
        for (std::size_t i = from; i < stub.size(); ++i) {
            hand[std::size_t(place)] = stub[i];
            self(self, place + 1, i + 1);
        }
    };
    draw(draw, held, 0);
    return counts;
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase first. A slot whose name
// ends in _data is not a test itself but supplies the rows for the slot of the same name, so the
// two must be renamed together or QFETCH finds no column.
class StrategyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdValuesMatchEveryDrawPlayedOut_data();
    void holdValuesMatchEveryDrawPlayedOut();
    void bestHoldOfKnownDeals_data();
    void bestHoldOfKnownDeals();
    void quickBestHoldAgreesWithTheFullRanking();
    void tiesGoToFewerCardsThenLowerSlots_data();
    void tiesGoToFewerCardsThenLowerSlots();
    void countsOfEverySizeAddUpToTheWholeDeck();
    void suitClassesStandForEveryDealOnce();
    void classicPayTableReturnsItsPublishedValue();
    void suitClassesGiveWhatEveryDealOneByOneGives();
    void doubleUpPickIsWorth48In51();
    void casinoHoldValuesMatchEveryDrawPlayedOut_data();
    void casinoHoldValuesMatchEveryDrawPlayedOut();
    void casinoGamesReturnTheirPublishedFigures_data();
    void casinoGamesReturnTheirPublishedFigures();
    void jokerSuitClassesStandForEveryDealOnce();
    void casinoBestHoldFollowsTheStake_data();
    void casinoBestHoldFollowsTheStake();

private:
    // Counts for the plain 52-card deck, built once in initTestCase and shared by the tests
    // without a named game. The casino tests build their own from each game's table, since wild
    // cards change which category a hand falls into.
    std::unique_ptr<DrawCounts> counts_;
};

void StrategyTest::initTestCase()
{
    counts_ = std::make_unique<DrawCounts>();
}

void StrategyTest::holdValuesMatchEveryDrawPlayedOut_data()
{
    QTest::addColumn<QString>("deal");
    QTest::newRow("pair of jacks") << "JH JD 5C 8S KH";
    QTest::newRow("four to a royal and an ace") << "TS JS QS KS AH";
}

// Recomputes each hold of the deal by brute force and compares the counts per category, the number
// of draws and the payout. The empty hold alone plays out 47 choose 5 = 1,533,939 hands.
void StrategyTest::holdValuesMatchEveryDrawPlayedOut()
{
    QFETCH(QString, deal);
    const DealtHand hand = DealOf(deal);
    const auto holds = ValueHolds(*counts_, PayTable::Classic(), hand);
    std::set<unsigned> seen;
    for (const HoldValue& hold : holds) {
        seen.insert(hold.slotMask);
        const CategoryCounts played =
            PlayEveryDraw(hand, hold.slotMask, 52, ReferenceEvaluator::Category);
        QCOMPARE(hold.finalHands, played);
        QCOMPARE(std::accumulate(played.begin(), played.end(), std::int64_t{0}), hold.draws);
        // The payout is summed in whole coins over the draws, not as an average, so it can be
        // compared exactly.
        std::int64_t payout = 0;
        for (int c = 0; c < 10; ++c)
            payout += played[std::size_t(c)] * PayTable::Classic().multiplier[std::size_t(c)];
        QCOMPARE(hold.totalPayout, payout);
    }
    // Five slots give 2^5 = 32 holds. Counting distinct masks shows that none is missing, which
    // the loop alone would not notice.
    QCOMPARE(seen.size(), std::size_t(32));
}

void StrategyTest::bestHoldOfKnownDeals_data()
{
    QTest::addColumn<QString>("deal");
    QTest::addColumn<PayTable>("payTable");
    QTest::addColumn<QString>("held");
    const PayTable game = PayTable::Classic();
    QTest::newRow("pair of jacks keeps the pair") << "JH 5C JD 8S KH" << game << "H-H--";
    QTest::newRow("four to a royal keeps the four") << "TS JS QS KS 4H" << game << "HHHH-";
    QTest::newRow("dealt royal stands") << "AH KH QH JH TH" << game << "HHHHH";
    QTest::newRow("full house stands") << "3H 3D 3C 8S 8H" << game << "HHHHH";
    // Holding the kicker too is worth the same; the hold with fewer cards is shown.
    QTest::newRow("four of a kind drops its kicker") << "9C 9D 2D 9H 9S" << game << "HH-HH";
    QTest::newRow("open straight draw") << "2C 3D 4H 5S 9C" << game << "HHHH-";
    // A made flush against four to a royal: the game's flush pays 20 and is kept; at
    // 9/6 the flush pays 6 and the royal draw is better.
    QTest::newRow("flush kept at the game's table") << "TS JS QS KS 4S" << game << "HHHHH";
    // Holding the four spades wins 800 once, 50 once, 6 for six flushes, 4 for six straights and 1
    // for nine high pairs: 919 over 47 draws, about 19.55 a coin against 6 for the made flush.
    QTest::newRow("royal draw at 9/6") << "TS JS QS KS 4S" << NineSixJacks() << "HHHH-";
}

// Asks for the best hold in two ways: as the first entry of the full ranking, and from BestHold
// working on payout sums. Both must give the expected slots.
void StrategyTest::bestHoldOfKnownDeals()
{
    QFETCH(QString, deal);
    QFETCH(PayTable, payTable);
    QFETCH(QString, held);
    const HoldValue best = ValueHolds(*counts_, payTable, DealOf(deal)).front();
    QCOMPARE(best.slotMask, SlotsOf(held));
    const PayoutSums sums(*counts_, payTable);
    QCOMPARE(BestHold(sums, DealOf(deal)).slotMask, SlotsOf(held));
}

void StrategyTest::quickBestHoldAgreesWithTheFullRanking()
{
    // The quick path chooses on payout sums alone; it must pick what the full ranking puts
    // first, with the same final hands.
    const PayoutSums sums(*counts_, PayTable::Classic());
    // The fixed seed repeats the same deals on each run with a given standard library, so a
    // failing trial can be reproduced.
    std::mt19937 random(2026);
    std::vector<CardCode> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    for (int trial = 0; trial < 2000; ++trial) {
        std::shuffle(deck.begin(), deck.end(), random);
        // The deal stays in shuffled order, so the tie rules, which depend on slot positions, are
        // tried on unsorted hands too.
        DealtHand deal{};
        std::copy_n(deck.begin(), 5, deal.begin());
        const HoldValue full = ValueHolds(*counts_, PayTable::Classic(), deal).front();
        const HoldValue quick = BestHold(sums, deal);
        QCOMPARE(quick.slotMask, full.slotMask);
        QCOMPARE(quick.totalPayout, full.totalPayout);
        QCOMPARE(quick.finalHands, full.finalHands);
    }
}

void StrategyTest::tiesGoToFewerCardsThenLowerSlots_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<std::int64_t>("firstPayout");
    QTest::addColumn<std::int64_t>("secondPayout");
    // Payouts are totals over the draws: 47 for one card drawn, 1081 for two.
    QTest::newRow("higher value wins") << "HHH--" << "HHHH-" << std::int64_t(1082) << std::int64_t(47);
    QTest::newRow("equal value: fewer cards") << "HHH--" << "HHHH-" << std::int64_t(1081) << std::int64_t(47);
    QTest::newRow("equal value and size: lower slot") << "H-H--" << "-HH--" << std::int64_t(5) << std::int64_t(5);
    // Shows that the rule is not "smaller mask wins": the first pattern has mask 18 and the second
    // 12, yet the first is better because its lowest held slot is 2 and not 3.
    QTest::newRow("first difference decides") << "-H--H" << "--HH-" << std::int64_t(5) << std::int64_t(5);
}

void StrategyTest::tiesGoToFewerCardsThenLowerSlots()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(std::int64_t, firstPayout);
    QFETCH(std::int64_t, secondPayout);
    // Builds a hold with only the fields set here. The number held and the draws are derived from
    // the pattern, so they always agree with the mask.
    const auto hold = [](const QString& pattern, std::int64_t payout) {
        HoldValue value;
        value.slotMask = SlotsOf(pattern);
        value.held = int(pattern.count('H'));
        value.draws = Choose(47, 5 - value.held);
        value.totalPayout = payout;
        return value;
    };
    // The order must be strict: better one way round, not the other, and never better than itself.
    // Sorting with a comparison that breaks this is undefined behaviour.
    QVERIFY(IsBetterHold(hold(first, firstPayout), hold(second, secondPayout)));
    QVERIFY(!IsBetterHold(hold(second, secondPayout), hold(first, firstPayout)));
    QVERIFY(!IsBetterHold(hold(first, firstPayout), hold(first, firstPayout)));
}

void StrategyTest::countsOfEverySizeAddUpToTheWholeDeck()
{
    // Each hand holds 5 choose k sets of k cards: over all sets of one size, the counts add
    // up to that many times the exact number of hands of each category.
    for (int size = 0; size <= 4; ++size) {
        CategoryCounts total{};
        for (std::int32_t index = 0; index < Choose(52, size); ++index) {
            const CategoryCounts counts = counts_->OfSet(size, index);
            for (std::size_t c = 0; c < 10; ++c)
                total[c] += counts[c];
        }
        for (std::size_t c = 0; c < 10; ++c)
            QCOMPARE(total[c], Choose(5, size) * ReferenceEvaluator::AllHandsPerCategory[c]);
    }
}

// A class is one representative deal with the number of deals it stands for. The weights must
// cover all deals, and no representative may appear twice.
void StrategyTest::suitClassesStandForEveryDealOnce()
{
    const std::vector<SuitClass> classes = AllSuitClasses();
    QCOMPARE(classes.size(), std::size_t(134'459));
    std::int64_t deals = 0;
    std::set<DealtHand> distinct;
    for (const SuitClass& suitClass : classes) {
        deals += suitClass.deals;
        QVERIFY(std::is_sorted(suitClass.deal.begin(), suitClass.deal.end()));
        // Equal cards are neighbours only in a sorted deal, so this relies on the check before it.
        // Sorted deals also let the set below recognise the same hand as the same array.
        QVERIFY(std::adjacent_find(suitClass.deal.begin(), suitClass.deal.end()) == suitClass.deal.end());
        distinct.insert(suitClass.deal);
    }
    QCOMPARE(deals, AllDeals);
    QCOMPARE(distinct.size(), classes.size());
}

void StrategyTest::classicPayTableReturnsItsPublishedValue()
{
    // 9/6 Jacks or Better under the best play: the published return is 99.5439 %.
    const PayTableReturn result = AnalyzePayTable(*counts_, NineSixJacks(), 2);
    // The tolerance is half a unit in the sixth decimal, the precision of the quoted figure.
    QVERIFY2(std::abs(result.expectedReturn - 0.995439) < 5e-7,
             qPrintable(QString::number(result.expectedReturn, 'f', 9)));
    // The final hands are shares of all outcomes, so they add up to 1, and weighting them with the
    // multipliers must give the return again.
    QVERIFY(std::abs(std::accumulate(result.finalHands.begin(), result.finalHands.end(), 0.0) - 1) < 1e-12);
    double fromHands = 0;
    for (std::size_t c = 0; c < 10; ++c)
        fromHands += result.finalHands[c] * double(NineSixJacks().multiplier[c]);
    QVERIFY(std::abs(fromHands - result.expectedReturn) < 1e-12);
}

void StrategyTest::suitClassesGiveWhatEveryDealOneByOneGives()
{
    // Every one of the 2,598,960 deals held the best way, without the suit classes.
    const PayoutSums sums(*counts_, PayTable::Classic());
    // Payouts are grouped by cards held because holds of one size share the same number of draws.
    // The sums stay exact integers, and each group is divided only once at the end.
    std::array<std::int64_t, 6> payoutByHeld{};
    DealtHand deal{};
    // Each card starts above the one before it and each limit leaves room for those after it, so
    // every set of five cards comes up once, in ascending order.
    for (deal[0] = 1; deal[0] <= 48; ++deal[0])
        for (deal[1] = deal[0] + 1; deal[1] <= 49; ++deal[1])
            for (deal[2] = deal[1] + 1; deal[2] <= 50; ++deal[2])
                for (deal[3] = deal[2] + 1; deal[3] <= 51; ++deal[3])
                    for (deal[4] = deal[3] + 1; deal[4] <= 52; ++deal[4]) {
                        const HoldValue best = BestHold(sums, deal);
                        payoutByHeld[std::size_t(best.held)] += best.totalPayout;
                    }
    double oneByOne = 0;
    // Divides by the draws of that hold size, for example 16,215 for two held cards, and then by
    // the number of deals, which gives the average return per coin.
    for (int held = 0; held <= 5; ++held)
        oneByOne += double(payoutByHeld[std::size_t(held)]) / double(Choose(47, 5 - held)) / double(AllDeals);
    const double byClasses = AnalyzePayTable(*counts_, PayTable::Classic(), 1).expectedReturn;
    QVERIFY2(std::abs(oneByOne - byClasses) < 1e-12,
             qPrintable(QString("%1 against %2").arg(oneByOne, 0, 'f', 12).arg(byClasses, 0, 'f', 12)));
}

void StrategyTest::doubleUpPickIsWorth48In51()
{
    // Against any dealer's card, 3 of the other 51 cards tie and lose; of the other 48,
    // over all dealer's cards, as many rank above as below.
    QCOMPARE(DoubleUpPickValue(), 2.0 * 24 / 51);
}

void StrategyTest::casinoHoldValuesMatchEveryDrawPlayedOut_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("deal");
    QTest::addColumn<QString>("held");
    QTest::newRow("two deuces") << "deuces-wild" << "2H 9C 2S 5D KH" << "H-H--";
    QTest::newRow("deuce and three to a flush") << "deuces-wild" << "2H 5S 6S 9D 8S" << "HH-HH";
    QTest::newRow("one deuce alone") << "deuces-wild" << "3C 2D 7H 9S QC" << "-H---";
    QTest::newRow("joker and two to a royal") << "joker-poker" << "TS 4D JK JS 9C" << "H-HH-";
    QTest::newRow("joker alone") << "joker-poker" << "3C 5D 7H JK QC" << "---H-";
    QTest::newRow("four aces and a kicker") << "double-double-bonus-9-6" << "AH AD 7C AC AS" << "HH-HH";
    QTest::newRow("three aces, bonus") << "bonus-8-5" << "AH AD 7C AC 9S" << "HH-H-";
}

// Checks one hold per row against every draw, using the game's own deck size and evaluator, and
// then against ValueHold, which works from payout sums.
void StrategyTest::casinoHoldValuesMatchEveryDrawPlayedOut()
{
    QFETCH(QString, game);
    QFETCH(QString, deal);
    QFETCH(QString, held);
    const PayTable& table = GameTable(game);
    const DrawCounts counts(table);
    const DealtHand hand = DealOf(deal);
    const CategoryCounts played =
        PlayEveryDraw(hand, SlotsOf(held), table.DeckCards(), [&table](const std::array<int, 5>& cards) {
            return ReferenceEvaluator::GameCategory(cards, table);
        });
    const auto holds = ValueHolds(counts, table, hand);
    // The hold under test need not be the best one, so it is looked up by its mask and not taken
    // from the front.
    const auto hold = std::find_if(holds.begin(), holds.end(),
                                   [&](const HoldValue& h) { return h.slotMask == SlotsOf(held); });
    // QVERIFY returns from the test on failure, so the iterator is not dereferenced below when the
    // hold was not found.
    QVERIFY(hold != holds.end());
    QCOMPARE(hold->finalHands, played);
    QCOMPARE(std::accumulate(played.begin(), played.end(), std::int64_t{0}), hold->draws);
    QCOMPARE(ValueHold(PayoutSums(counts, table), hand, SlotsOf(held)).totalPayout,
             hold->totalPayout);
}

void StrategyTest::casinoGamesReturnTheirPublishedFigures_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<std::int64_t>("royal"); // 0: the game's own
    QTest::addColumn<std::int64_t>("fourOfAKind");
    QTest::addColumn<double>("expectedReturn");
    QTest::addColumn<double>("returnTolerance");
    QTest::addColumn<double>("variance");
    // Returns and variances under the best play as the published tables give them.
    QTest::newRow("jacks 9/6") << "jacks-9-6" << std::int64_t(0) << std::int64_t(0) << 0.995439 << 5e-7 << 19.51;
    QTest::newRow("jacks 8/5") << "jacks-8-5" << std::int64_t(0) << std::int64_t(0) << 0.972984 << 5e-7 << 19.32;
    QTest::newRow("bonus 8/5") << "bonus-8-5" << std::int64_t(0) << std::int64_t(0) << 0.9917 << 5e-5 << 20.90;
    QTest::newRow("double bonus 10/7") << "double-bonus-10-7" << std::int64_t(0) << std::int64_t(0) << 1.0017 << 5e-5 << 28.26;
    QTest::newRow("double double bonus 9/6")
        << "double-double-bonus-9-6" << std::int64_t(0) << std::int64_t(0) << 0.9898 << 5e-5 << 41.98;
    QTest::newRow("deuces wild") << "deuces-wild" << std::int64_t(0) << std::int64_t(0) << 1.007620 << 5e-7 << 25.84;
    QTest::newRow("joker poker") << "joker-poker" << std::int64_t(0) << std::int64_t(0) << 1.0065 << 5e-5 << 26.24;
    // A kings-or-better joker table with a natural royal of 4,700 and four of a kind 90
    // at five coins, its return quoted to two places of a percent, cut off rather than
    // rounded (99.2933 % here).
    QTest::newRow("joker poker, 940 and 18") << "joker-poker" << std::int64_t(940) << std::int64_t(18) << 0.9928 << 2e-4 << 33.09;
}

void StrategyTest::casinoGamesReturnTheirPublishedFigures()
{
    QFETCH(QString, game);
    QFETCH(std::int64_t, royal);
    QFETCH(std::int64_t, fourOfAKind);
    QFETCH(double, expectedReturn);
    QFETCH(double, returnTolerance);
    QFETCH(double, variance);
    // A copy, so the changes below stay within this row.
    PayTable table = GameTable(game);
    // The royal column alone switches both changes on; a four of a kind value beside a royal of 0
    // is ignored. The values are per coin: 4,700 / 5 = 940 and 90 / 5 = 18.
    if (royal != 0) {
        table.multiplier[1] = royal;
        table.multiplier[5] = fourOfAKind; // the joker table's fifth row
    }
    const PayTableReturn result = AnalyzePayTable(DrawCounts(table), table, 2);
    QVERIFY2(std::abs(result.expectedReturn - expectedReturn) < returnTolerance,
             qPrintable(QString::number(result.expectedReturn, 'f', 9)));
    const double resultVariance = ResultVariance(result, table);
    // Slightly more than half a unit in the second decimal, to which the variances are quoted.
    QVERIFY2(std::abs(resultVariance - variance) < 0.006, qPrintable(QString::number(resultVariance, 'f', 4)));
    QVERIFY(std::abs(std::accumulate(result.finalHands.begin(), result.finalHands.end(), 0.0) - 1) < 1e-12);
}

void StrategyTest::jokerSuitClassesStandForEveryDealOnce()
{
    const std::vector<SuitClass> classes = AllSuitClasses(53);
    std::int64_t deals = 0, withJoker = 0;
    std::set<DealtHand> distinct;
    for (const SuitClass& suitClass : classes) {
        deals += suitClass.deals;
        // Looking only at the last slot is enough as long as deals are ascending and the joker has
        // the highest code.
        if (suitClass.deal[4] == JokerCode)
            withJoker += suitClass.deals;
        distinct.insert(suitClass.deal);
    }
    // The 53-card deals split into 2,598,960 without the joker and 52 choose 4 = 270,725 with it,
    // 2,869,685 together.
    QCOMPARE(deals, Choose(53, 5));
    QCOMPARE(withJoker, Choose(52, 4));
    QCOMPARE(distinct.size(), classes.size());
}

void StrategyTest::casinoBestHoldFollowsTheStake_data()
{
    QTest::addColumn<int>("stake");
    QTest::addColumn<QString>("held");
    // Three to a royal flush against a low pair: worth the draw while the royal pays 800 a
    // coin, not at 250 below five coins.
    QTest::newRow("five coins") << 5 << "HHH--";
    QTest::newRow("four coins") << 4 << "--HH-";
    QTest::newRow("one coin") << 1 << "--HH-";
}

// The same deal is judged with the payout sums of each stake, so only the stake can change the
// answer. The ten of hearts in slot 3 belongs to both holds.
void StrategyTest::casinoBestHoldFollowsTheStake()
{
    QFETCH(int, stake);
    QFETCH(QString, held);
    AnalysisTables tables(GameTable("jacks-9-6"));
    QCOMPARE(BestHold(tables.SumsAt(stake), DealOf("AH KH TH TC 6D")).slotMask, SlotsOf(held));
}

// Provides a main function that needs no display. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(StrategyTest)
#include "tst_Strategy.moc"
