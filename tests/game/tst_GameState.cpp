/*
 * Checks the state and table that the engine shows at start-up and after a new game, and the money
 * arithmetic that stops at the ends of the 32-bit range instead of overflowing. The engine tests
 * read both the state and the recorded table calls, because a new game resets some values, keeps
 * others and must leave some labels alone. The arithmetic test runs one table of number pairs
 * through addition, subtraction and multiplication.
 */
#include "game/SaturatingMath.h"
#include "tests/EngineFixture.h"

#include <QtTest>

#include <limits>

class GameStateTest : public QObject {
    Q_OBJECT

private slots:
    void startUpGivesTheStartState();
    void newGameResetsTheTableButKeepsStakeAndBack();
    void saturatingMoney_data();
    void saturatingMoney();
};

void GameStateTest::startUpGivesTheStartState()
{
    EngineFixture f;
    const GameState& e = f.engine.State();
    QCOMPARE(e.deckBack, CardBack::Default);
    QCOMPARE(e.bet, 1);
    QCOMPARE(e.cash, 100);
    QCOMPARE(e.payout, 0);
    QCOMPARE(f.engine.DeckInUse().Position(), 1);
    QVERIFY(!e.inDraw && !e.gameStarted && !e.inDouble);
    // The deck is not filled until the first deal, so all 52 places still hold 0.
    for (int i = 1; i <= 52; ++i)
        QCOMPARE(f.engine.DeckInUse().Cards()[i], 0);
    for (int slot = 1; slot <= 5; ++slot) {
        QCOMPARE(e.hand[slot], 0);
        QVERIFY(!e.held[slot]);
        QVERIFY(f.table.cards[slot].showsBack);
        QCOMPARE(f.table.cards[slot].back, CardBack::Empty);
    }
    // A new game writes the bare numbers, without "$".
    QCOMPARE(f.table.cash, std::string("100"));
    QCOMPARE(f.table.payout, std::string("0"));
    QVERIFY(f.table.LitRows().empty());
    // The log opens with slot 1: it is turned to its back first, and then the back is set.
    QCOMPARE(f.table.calls.front(), std::string("ShowDeck1=true"));
    QCOMPARE(f.table.calls.at(1), std::string("Deck1=8"));
}

void GameStateTest::newGameResetsTheTableButKeepsStakeAndBack()
{
    EngineFixture f;
    f.engine.ChangeBet(5);
    f.engine.ChangeDeck(CardBack::Castle);
    f.engine.DealOrDraw(); // a hand dealt, staked, and its row lit if it pays
    // Values other than the new game's 100 and 0, so that the checks below fail if NewGame leaves
    // these fields alone.
    f.Adjust([](GameState& state) {
        state.cash = 7;
        state.payout = 40;
    });
    // A reference to the live state, through which the checks after NewGame read the new values;
    // deck and hand below are copies kept for comparison.
    const GameState& e = f.engine.State();
    QVERIFY(e.inDraw && e.gameStarted && f.engine.DeckInUse().Position() > 1);
    const auto deck = f.engine.DeckInUse().Cards();
    const auto hand = e.hand;
    f.table.calls.clear();

    f.engine.NewGame();

    QCOMPARE(e.cash, 100);
    QCOMPARE(e.payout, 0);
    QCOMPARE(f.engine.DeckInUse().Position(), 1);
    QVERIFY(!e.inDraw && !e.gameStarted && !e.inDouble);
    QCOMPARE(e.bet, 5);
    QCOMPARE(e.deckBack, CardBack::Castle);
    // The old cards stay in the deck and in the hand; only the position goes back to 1.
    QVERIFY(f.engine.DeckInUse().Cards() == deck);
    QVERIFY(e.hand == hand);
    QVERIFY(f.table.LitRows().empty());
    QCOMPARE(f.table.cards[6].back, CardBack::Castle); // the deck view keeps its back
    for (int slot = 1; slot <= 5; ++slot) {
        QVERIFY(f.table.cards[slot].showsBack);
        QCOMPARE(f.table.cards[slot].back, CardBack::Empty);
    }
    // Searching backwards from position 0 can match only at the start of the call, so this is a
    // prefix test: no status or bet call may appear.
    for (const std::string& call : f.table.calls)
        QVERIFY2(call.rfind("Status", 0) != 0 && call.rfind("Bet", 0) != 0, call.c_str());
}

void GameStateTest::saturatingMoney_data()
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("difference");
    QTest::addColumn<int>("product");
    QTest::newRow("small") << 95 << 5 << 100 << 90 << 475;
    QTest::newRow("negative") << -3 << 4 << 1 << -7 << -12;
    QTest::newRow("top") << max << 2 << max << max - 2 << max;
    // The product would be 3,000,000,000, above the top of 2,147,483,647, while the sum and the
    // difference still fit.
    QTest::newRow("doubling near the top") << 1'500'000'000 << 2 << 1'500'000'002
                                            << 1'499'999'998 << max;
    // Taking away the lowest value adds 2,147,483,648, which goes past the top, so the difference
    // stops at max; the product stops at the other end.
    QTest::newRow("stake of the lowest bet") << 100 << min << min + 100 << max << min;
    // The lowest value has no positive counterpart, so its product with -1 stops at max; the
    // difference, min + 1, is exact.
    QTest::newRow("bottom") << min << -1 << min << min + 1 << max;
    QTest::newRow("both extremes") << max << min << -1 << max << min;
}

void GameStateTest::saturatingMoney()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, sum);
    QFETCH(int, difference);
    QFETCH(int, product);
    QCOMPARE(SaturatingMath::Add(a, b), sum);
    QCOMPARE(SaturatingMath::Subtract(a, b), difference);
    QCOMPARE(SaturatingMath::Multiply(a, b), product);
}

QTEST_APPLESS_MAIN(GameStateTest)
#include "tst_GameState.moc"
