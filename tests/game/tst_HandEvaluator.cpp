/*
 * Checks that a hand finds its row in the pay table and that the row pays the right amount. It
 * does so with written-out examples, with hands dealt through a whole engine from a stacked deck,
 * and by comparing each possible hand with a separate reference evaluator. The static Category
 * judges by the classic rules, while an evaluator built on a game's pay table also knows bonus
 * rows, wild deuces and the joker. The exhaustive runs hand over the cards in reverse and count
 * all disagreements instead of stopping at the first.
 */
#include "game/GameVariant.h"
#include "tests/CardNotation.h"
#include "tests/EngineFixture.h"
#include "tests/GameReferenceEvaluator.h"
#include "tests/GameTable.h"
#include "tests/ReferenceEvaluator.h"

#include <QtTest>

#include <limits>

namespace {
// Fills the slots in the order of the text. The text must name five cards, since the copy writes
// as many codes as it finds and does not check the room in the hand.
HandCards HandOf(const QString& text)
{
    const std::vector<CardCode> codes = CodesOf(text);
    HandCards hand{};
    std::copy(codes.begin(), codes.end(), hand.begin());
    return hand;
}
} // namespace

class HandEvaluatorTest : public QObject {
    Q_OBJECT

private slots:
    void categories_data();
    void categories();
    void payoutIsBetTimesMultiplier_data();
    void payoutIsBetTimesMultiplier();
    void payoutFollowsTheEnginesPayTable();
    void sortKeepsEqualRanksInTheirOrder();
    void sameCardTwiceCountsAsAPair();
    void showHandResultLightsOnlyTheFoundRow_data();
    void showHandResultLightsOnlyTheFoundRow();
    void agreesWithTheReferenceOnEveryHand();
    void casinoCategories_data();
    void casinoCategories();
    void casinoPayoutsFollowTheStake_data();
    void casinoPayoutsFollowTheStake();
    // A volume run of its own (see CMakeLists.txt).
    void casinoGamesAgreeWithTheReferenceOnEveryHand_data();
    void casinoGamesAgreeWithTheReferenceOnEveryHand();
};

void HandEvaluatorTest::categories_data()
{
    QTest::addColumn<QString>("hand");
    // The row of the classic pay table, best hand first: 1 royal flush, 2 straight flush, 3 four
    // of a kind, 4 full house, 5 flush, 6 straight, 7 three of a kind, 8 two pair, 9 jacks or
    // better, and 0 for no win.
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("aceHighStraight");

    QTest::newRow("jacks") << "JH JD 5C 8S KH" << 9 << false;
    QTest::newRow("tens pay nothing") << "TH TD 3C 8S KH" << 0 << false;
    QTest::newRow("aces") << "AH AD 2C 7S 9H" << 9 << false;
    QTest::newRow("jacks and fives") << "JH JD 5C 5S 9H" << 8 << false;
    QTest::newRow("aces and kings") << "AH AD KC KS 4H" << 8 << false;
    QTest::newRow("threes and nines") << "3H 3D 9C 9S QH" << 8 << false;
    QTest::newRow("three fours") << "4H 4D 4C KS 2H" << 7 << false;
    QTest::newRow("kings full") << "KH KD KC 2S 2H" << 4 << false;
    QTest::newRow("fives full of queens") << "5H 5D 5C QS QH" << 4 << false;
    QTest::newRow("four aces") << "AH AD AC AS KH" << 3 << false;
    // The ace counts as one here, so the straight is not ace-high; in a single suit the same ranks
    // are a straight flush, row 2, and not a royal.
    QTest::newRow("wheel") << "AH 2D 3C 4S 5H" << 6 << false;
    // The flag looks at ranks alone: mixed suits set it with row 6, and a single suit turns the
    // same ranks into row 1.
    QTest::newRow("ten to ace") << "TH JD QC KS AH" << 6 << true;
    // The ace may stand at either end of a straight but not in the middle of one.
    QTest::newRow("no wrap round the ace") << "KH AD 2C 3S 4H" << 0 << false;
    QTest::newRow("flush") << "2H 5H 9H JH KH" << 5 << false;
    QTest::newRow("steel wheel") << "AS 2S 3S 4S 5S" << 2 << false;
    QTest::newRow("nine to king flush") << "9D TD JD QD KD" << 2 << false;
    QTest::newRow("royal flush") << "TC JC QC KC AC" << 1 << true;
    QTest::newRow("order does not matter") << "KC AC TC QC JC" << 1 << true;
    QTest::newRow("nothing") << "2H 5D 9C JS KH" << 0 << false;
}

void HandEvaluatorTest::categories()
{
    QFETCH(QString, hand);
    QFETCH(int, category);
    QFETCH(bool, aceHighStraight);
    const HandEvaluator::Tally tally = HandEvaluator::TallyOf(HandOf(hand));
    QCOMPARE(HandEvaluator::Category(HandOf(hand)), category);
    QCOMPARE(HandEvaluator::IsAceHighStraight(tally), aceHighStraight);
    // Evaluating the sorted hand again changes nothing.
    const HandEvaluator evaluator;
    QCOMPARE(HandEvaluator::Category(tally.sorted), category);
    QCOMPARE(evaluator.Payout(HandEvaluator::Category(tally.sorted), 7),
             evaluator.Payout(category, 7));
}

void HandEvaluatorTest::payoutIsBetTimesMultiplier_data()
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    QTest::addColumn<QString>("hand");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("payout");

    // The multipliers can be read off these rows, from row 9 up to row 1: 2, 3, 5, 10, 20, 50,
    // 100, 200 and 500.
    QTest::newRow("jacks at $5") << "JH JD 5C 8S KH" << 5 << 10;
    QTest::newRow("two pair at $2") << "JH JD 5C 5S 9H" << 2 << 6;
    QTest::newRow("trips at $1") << "4H 4D 4C KS 2H" << 1 << 5;
    QTest::newRow("straight at $10") << "AH 2D 3C 4S 5H" << 10 << 100;
    QTest::newRow("flush at $1") << "2H 5H 9H JH KH" << 1 << 20;
    QTest::newRow("full house at $2") << "KH KD KC 2S 2H" << 2 << 100;
    QTest::newRow("quads at $5") << "AH AD AC AS KH" << 5 << 500;
    QTest::newRow("straight flush at $10") << "AS 2S 3S 4S 5S" << 10 << 2000;
    QTest::newRow("royal at $10") << "TC JC QC KC AC" << 10 << 5000;
    QTest::newRow("nothing pays 0") << "2H 5D 9C JS KH" << 10 << 0;
    QTest::newRow("restored zero bet") << "TC JC QC KC AC" << 0 << 0;
    // A negative bet is multiplied like any other: -5 at 2 to 1 gives -10.
    QTest::newRow("restored negative bet") << "JH JD 5C 8S KH" << -5 << -10;
    QTest::newRow("huge bet saturates") << "TC JC QC KC AC" << max << max;
    // The product lies far below the range and stops at min, just as the row above stops at max.
    QTest::newRow("lowest bet saturates") << "TC JC QC KC AC" << min << min;
    QTest::newRow("lowest bet, pair") << "JH JD 5C 8S KH" << min << min;
}

void HandEvaluatorTest::payoutIsBetTimesMultiplier()
{
    // The hand dealt and staked at `bet`: the engine prices it as its evaluator does.
    QFETCH(QString, hand);
    QFETCH(int, bet);
    QFETCH(int, payout);
    StackedFixture f;
    f.Adjust([bet](GameState& state) {
        state.bet = bet;
        state.cash = std::numeric_limits<std::int32_t>::max(); // enough for any stake
        state.payout = 12345; // a previous hand's value never survives
    });
    f.StackDeal(CodesOf(hand));
    f.engine.DealOrDraw();
    // Shows that the deal went through, so that the payout compared next belongs to this hand.
    QVERIFY(f.engine.State().inDraw);
    QCOMPARE(f.engine.State().payout, payout);
}

void HandEvaluatorTest::payoutFollowsTheEnginesPayTable()
{
    // Entry 0 stands for no win and entries 1 to 9 for the rows. A full house is row 4 and pays 9
    // here, so a bet of 2 gives 18, where the classic table would give 100.
    const PayTable nineSix{{0, 800, 50, 25, 9, 6, 4, 3, 2, 1}};
    RecordingTable table;
    TickingClock clock(0);
    StackedRandom random;
    // Built by hand and not through a fixture, because the pay table is passed to the constructor.
    GameEngine engine(table, clock, random, nineSix);
    engine.StartUp();
    engine.ChangeBet(2);
    random.StackNextShuffle(CodesOf("KH KD KC 2S 2H"));
    engine.DealOrDraw();
    QCOMPARE(engine.State().payout, 18);
}

void HandEvaluatorTest::sortKeepsEqualRanksInTheirOrder()
{
    // Aces sort first, as ones. Hearts stays before clubs among the aces, and diamonds before
    // clubs among the fives, as in the unsorted hand.
    const HandCards sorted = HandEvaluator::SortedByRank(HandOf("KS 5D AH 5C AC"));
    const std::vector<CardCode> expected = CodesOf("AH AC 5D 5C KS");
    QVERIFY(std::equal(expected.begin(), expected.end(), sorted.begin()));
    // The hand on the table is never sorted.
    StackedFixture f;
    f.StackDeal(CodesOf("KS 5D AH 5C AC"));
    f.engine.DealOrDraw();
    // Slot 1 still holds the king that was dealt there; a sorted hand would begin with an ace.
    QCOMPARE(f.engine.State().hand[1], CodeOf("KS"));
}

void HandEvaluatorTest::sameCardTwiceCountsAsAPair()
{
    // The dealer never puts a card on the table twice, but the evaluator takes any five codes.
    QCOMPARE(HandEvaluator::Category(HandOf("QH QH 2C 7S 9D")), 9);
    QCOMPARE(HandEvaluator::Category(HandOf("7H 7D 7C 7S 7H")), 0); // a count of five sets no tally
}

void HandEvaluatorTest::showHandResultLightsOnlyTheFoundRow_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QList<int>>("lit");
    QTest::newRow("royal") << "TC JC QC KC AC" << QList<int>{1};
    QTest::newRow("jacks") << "JH JD 5C 8S KH" << QList<int>{9};
    QTest::newRow("nothing") << "2H 5D 9C JS KH" << QList<int>{};
}

void HandEvaluatorTest::showHandResultLightsOnlyTheFoundRow()
{
    // Four threes dealt light their row; all five are thrown away for `hand`.
    QFETCH(QString, hand);
    QFETCH(QList<int>, lit);
    StackedFixture f;
    // Ten stacked cards: the deal takes the first five, and the draw takes the five of the tested
    // hand.
    f.StackDeal(CodesOf("3H 3D 3C 3S 4D " + hand));
    f.engine.DealOrDraw();
    QCOMPARE(f.table.LitRows(), std::vector<int>{3}); // a row left lit by the hand before
    // An empty list holds nothing, so the draw replaces all five cards.
    f.engine.HoldOnly({});
    // Forgets the pay-row calls of the deal, so that the first one found below belongs to the
    // draw.
    f.table.calls.clear();
    f.engine.DealOrDraw();
    const std::vector<int> rows = f.table.LitRows();
    QCOMPARE(QList<int>(rows.begin(), rows.end()), lit);
    // The pay table is cleared from the top row down before the row is lit.
    const auto& calls = f.table.calls;
    const auto isPayRow = [](const std::string& call) { return call.rfind("PayRow", 0) == 0; };
    // The place of the first pay-row call in the log. Nine clearing calls follow one another from
    // row 9 to row 1, so row 1 is cleared 8 places later; at throws if the log is shorter than
    // that.
    const auto cleared =
        std::size_t(std::find_if(calls.begin(), calls.end(), isPayRow) - calls.begin());
    QCOMPARE(QString::fromStdString(calls.at(cleared)), QString("PayRow9=silver"));
    QCOMPARE(QString::fromStdString(calls.at(cleared + 8)), QString("PayRow1=silver"));
}

void HandEvaluatorTest::agreesWithTheReferenceOnEveryHand()
{
    // Counts the hands found for each row, with index 0 for those that win nothing.
    std::array<long long, 10> perCategory{};
    long long disagreements = 0;
    // Slots count from 1 and the reference's array from 0, so slot 1 takes hand[4] and slot 5
    // takes hand[0].
    HandCards reversed{};
    ReferenceEvaluator::ForEachHand([&](const std::array<int, 5>& hand) {
        // Reversed, so that the evaluator has to sort.
        for (int slot = 1; slot <= 5; ++slot)
            reversed[slot] = hand[static_cast<std::size_t>(5 - slot)];
        const int category = HandEvaluator::Category(reversed);
        ++perCategory[static_cast<std::size_t>(category)];
        // The counter goes up only when the two differ, and it goes up each time they do; the
        // limit of five holds back the printing, not the counting.
        if (category != ReferenceEvaluator::Category(hand) && disagreements++ < 5)
            qWarning() << "hand" << hand[0] << hand[1] << hand[2] << hand[3] << hand[4]
                       << "gives" << category;
    });
    QCOMPARE(disagreements, 0LL);
    // The totals for each row are compared as well, which would also show an enumeration that left
    // out or repeated hands.
    QVERIFY(perCategory == ReferenceEvaluator::AllHandsPerCategory);
}


void HandEvaluatorTest::casinoCategories_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("hand");
    // The row is compared by name because its number depends on the game: row 2 is four deuces in
    // one game and a straight flush in another.
    QTest::addColumn<QString>("row");

    QTest::newRow("four aces, bonus") << "bonus-8-5" << "AH AD AC AS 7H" << "Four aces";
    QTest::newRow("four threes") << "bonus-8-5" << "3H 3D 3C 3S KH" << "Four 2s-4s";
    QTest::newRow("four fives") << "double-bonus-10-7" << "5H 5D 5C 5S KH" << "Four 5s-Ks";
    // In this game the fifth card can lift four of a kind to a better row. Beside four aces a
    // three does so and a five does not; beside four twos an ace does.
    QTest::newRow("four aces and a three")
        << "double-double-bonus-9-6" << "AH AD AC AS 3H" << "Four aces + 2-4";
    QTest::newRow("four aces and a five")
        << "double-double-bonus-9-6" << "AH AD AC AS 5H" << "Four aces";
    QTest::newRow("four twos and an ace")
        << "double-double-bonus-9-6" << "2H 2D 2C 2S AH" << "Four 2s-4s + A-4";
    QTest::newRow("four fours and a five")
        << "double-double-bonus-9-6" << "4H 4D 4C 4S 5H" << "Four 2s-4s";
    QTest::newRow("two pair pays one") << "double-bonus-10-7" << "KH KD 5C 5S 9H" << "Two pair";

    // Played as wild cards the deuces would make five nines with the nine, but four deuces have a
    // row of their own that comes first.
    QTest::newRow("four deuces") << "deuces-wild" << "2H 2D 2C 2S 9H" << "Four deuces";
    QTest::newRow("natural royal") << "deuces-wild" << "TC JC QC KC AC" << "Natural royal flush";
    QTest::newRow("wild royal") << "deuces-wild" << "TC JC 2D KC AC" << "Wild royal flush";
    // The two deuces stand for the missing sevens.
    QTest::newRow("five of a kind") << "deuces-wild" << "7H 7D 7C 2S 2H" << "Five of a kind";
    // The deuce of hearts stands for the seven of spades: a wild card's own suit does not matter,
    // as long as the other four cards share one.
    QTest::newRow("wild straight flush") << "deuces-wild" << "5S 6S 2H 8S 9S" << "Straight flush";
    // Here the deuce stands for the two of diamonds and completes ace to five.
    QTest::newRow("wild wheel flush") << "deuces-wild" << "AD 3D 4D 5D 2C" << "Straight flush";
    QTest::newRow("pair and a deuce") << "deuces-wild" << "9H 9D 2C 5S KH" << "Three of a kind";
    QTest::newRow("two pair pays nothing") << "deuces-wild" << "9H 9D 5C 5S KH" << "No win";
    QTest::newRow("wild flush") << "deuces-wild" << "3H 7H 2D 9H KH" << "Flush";
    QTest::newRow("two deuces, two ranks") << "deuces-wild" << "9H 9D 2C 2S KH" << "Four of a kind";

    // The joker takes the place of the ace, but a royal made with it falls in the wild row; the
    // natural row needs the five real cards.
    QTest::newRow("joker royal") << "joker-poker" << "TC JC QC KC JK" << "Wild royal flush";
    QTest::newRow("joker five of a kind") << "joker-poker" << "8H 8D 8C 8S JK" << "Five of a kind";
    // The joker pairs the highest card. With a king that reaches the lowest paying pair, while
    // with a jack, in the next row, it does not.
    QTest::newRow("joker makes kings") << "joker-poker" << "KH 4D 7C 9S JK" << "Kings or better";
    QTest::newRow("joker with a jack") << "joker-poker" << "JH 4D 7C 9S JK" << "No win";
    QTest::newRow("pair of queens") << "joker-poker" << "QH QD 7C 9S 3H" << "No win";
    QTest::newRow("joker full house") << "joker-poker" << "QH QD 7C 7S JK" << "Full house";
    // The joker fills the gap as the six between five and seven.
    QTest::newRow("joker inside straight") << "joker-poker" << "4H 5D JK 7S 8H" << "Straight";
    QTest::newRow("natural royal, joker deck") << "joker-poker" << "TD JD QD KD AD" << "Natural royal flush";
}

void HandEvaluatorTest::casinoCategories()
{
    QFETCH(QString, game);
    QFETCH(QString, hand);
    QFETCH(QString, row);
    const PayTable& table = GameTable(game);
    const int category = HandEvaluator(table).CategoryOf(HandOf(hand));
    // The length is passed along, so the conversion does not depend on a closing zero after the
    // row's name.
    QCOMPARE(QString::fromUtf8(table.RowName(category).data(), qsizetype(table.RowName(category).size())), row);
}

void HandEvaluatorTest::casinoPayoutsFollowTheStake_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("stake");
    QTest::addColumn<int>("payout");

    // Five coins pay 800 each, which makes 4000; the next row, with four coins, pays only 250
    // each, which makes 1000.
    QTest::newRow("royal, five coins") << "jacks-9-6" << 1 << 5 << 4000;
    QTest::newRow("royal, four coins") << "jacks-9-6" << 1 << 4 << 1000;
    QTest::newRow("royal, one coin") << "deuces-wild" << 1 << 1 << 250;
    QTest::newRow("four deuces, one coin") << "deuces-wild" << 2 << 1 << 200;
    QTest::newRow("straight flush, three coins") << "jacks-8-5" << 2 << 3 << 150;
    // The classic table pays its full 500 for a single coin, with no lower rate for small stakes.
    QTest::newRow("classic royal has no coin rule") << "quintaro" << 1 << 1 << 500;
}

void HandEvaluatorTest::casinoPayoutsFollowTheStake()
{
    QFETCH(QString, game);
    QFETCH(int, category);
    QFETCH(int, stake);
    QFETCH(int, payout);
    QCOMPARE(HandEvaluator(GameTable(game)).Payout(category, stake), payout);
}

void HandEvaluatorTest::casinoGamesAgreeWithTheReferenceOnEveryHand_data()
{
    QTest::addColumn<QString>("game");
    // One row for each game that is not classic; the classic rules have their own exhaustive test
    // above.
    for (const GameVariant& game : GameVariants())
        if (!game.classic)
            QTest::newRow(game.id.data()) << QString::fromUtf8(game.id.data(), qsizetype(game.id.size()));
}

void HandEvaluatorTest::casinoGamesAgreeWithTheReferenceOnEveryHand()
{
    QFETCH(QString, game);
    const PayTable& table = GameTable(game);
    const HandEvaluator evaluator(table);
    // The sanitizer build checks every seventh hand, in the time its other runs take.
    const long long every = qEnvironmentVariableIsSet("QNTARO_EVERY_SEVENTH_HAND") ? 7 : 1;
    long long hands = 0, disagreements = 0;
    HandCards reversed{};
    ReferenceEvaluator::ForEachHand(
        [&](const std::array<int, 5>& hand) {
            // The count goes up before the choice is made, so skipped hands are counted too and
            // the total at the end holds in both builds. With a step of 7, hands 0, 7, 14 and so
            // on are checked.
            if (hands++ % every != 0)
                return;
            for (int slot = 1; slot <= 5; ++slot)
                reversed[slot] = hand[static_cast<std::size_t>(5 - slot)];
            const int category = evaluator.CategoryOf(reversed);
            if (category != ReferenceEvaluator::GameCategory(hand, table) && disagreements++ < 5)
                qWarning() << "hand" << hand[0] << hand[1] << hand[2] << hand[3] << hand[4]
                           << "gives" << category << "not"
                           << ReferenceEvaluator::GameCategory(hand, table);
        },
        table.DeckCards());
    QCOMPARE(disagreements, 0LL);
    // The number of ways to take 5 cards from 53 or from 52. The joker deck has 270,725 hands
    // more, one for each set of four ordinary cards beside the joker.
    QCOMPARE(hands, table.DeckCards() == 53 ? 2'869'685LL : 2'598'960LL);
}

QTEST_APPLESS_MAIN(HandEvaluatorTest)
#include "tst_HandEvaluator.moc"
