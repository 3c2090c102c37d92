/*
 * Checks the engine's state at start-up and after a new game, and the money arithmetic at the
 * limits of 32 bits. The state tests compare the engine's fields with what the recording table was
 * told to show, since a reset has to bring both into line. The arithmetic test is driven by a
 * table of rows and needs no engine.
 */
#include "EngineFixture.h"
#include "SaturatingMath.h"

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
    const GameEngine& e = f.engine;
    QCOMPARE(e.DeckBack, CardBack::Default);
    QCOMPARE(e.Bet, 1);
    QCOMPARE(e.Cash, 100);
    QCOMPARE(e.Payout, 0);
    QCOMPARE(e.DeckPos, 1);
    QVERIFY(!e.InDraw && !e.GameStarted && !e.InDouble);
    for (int i = 1; i <= 52; ++i)
        QCOMPARE(e.DeckCards[i], 0);
    for (int slot = 1; slot <= 5; ++slot) {
        QCOMPARE(e.Hand[slot], 0);
        QVERIFY(!e.Held[slot]);
        // The slots show the empty back although the chosen back is already the default one: the
        // choice is kept apart from what an undealt slot displays.
        QVERIFY(f.table.cardz[slot].showDeck);
        QCOMPARE(f.table.cardz[slot].deck, CardBack::Empty);
    }
    // A new game writes the bare numbers, without "$".
    QCOMPARE(f.table.cash, std::string("100"));
    QCOMPARE(f.table.payout, std::string("0"));
    QVERIFY(f.table.LitRows().empty());
    // The order of calls counts here: view 1 is turned to its back first, then told which back to
    // show.
    QCOMPARE(f.table.calls.front(), std::string("ShowDeck1=true"));
    QCOMPARE(f.table.calls.at(1), std::string("Deck1=8"));
}

// Moves the state well away from its starting values first, so that a field the reset missed would
// show, then checks what must survive: stake, back, deck order and hand codes.
void GameStateTest::newGameResetsTheTableButKeepsStakeAndBack()
{
    EngineFixture f;
    GameEngine& e = f.engine;
    e.Bet = 5;
    e.DeckBack = CardBack::Castle;
    e.FillDeck();
    e.ShuffleDeck();
    e.DeckPos = 30;
    e.DealHand();
    e.Cash = 7;
    e.Payout = 40;
    e.InDraw = true;
    e.GameStarted = true;
    e.ShowHandResult();
    const auto deck = e.DeckCards;
    const auto hand = e.Hand;
    // Drops the calls made while setting up, so the loop at the end sees only those of the new
    // game.
    f.table.calls.clear();

    e.NewGame();

    QCOMPARE(e.Cash, 100);
    QCOMPARE(e.Payout, 0);
    QCOMPARE(e.DeckPos, 1);
    QVERIFY(!e.InDraw && !e.GameStarted && !e.InDouble);
    QCOMPARE(e.Bet, 5);
    QCOMPARE(e.DeckBack, CardBack::Castle);
    QVERIFY(e.DeckCards == deck);
    QVERIFY(e.Hand == hand);
    QVERIFY(f.table.LitRows().empty());
    QCOMPARE(f.table.cardz[6].deck, CardBack::Castle); // the deck view keeps its back
    for (int slot = 1; slot <= 5; ++slot) {
        QVERIFY(f.table.cardz[slot].showDeck);
        QCOMPARE(f.table.cardz[slot].deck, CardBack::Empty);
    }
    // A search from the back limited to index 0 tests for a prefix: the new game must not write to
    // the status or bet displays.
    for (const std::string& call : f.table.calls)
        QVERIFY2(call.rfind("Status", 0) != 0 && call.rfind("Bet", 0) != 0, call.c_str());
}

// Results beyond the range stop at the nearest limit instead of wrapping.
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
    // The sum and difference still fit, but the product of 3,000,000,000 exceeds 2,147,483,647 and
    // stops there.
    QTest::newRow("doubling near the top") << 1'500'000'000 << 2 << 1'500'000'002
                                            << 1'499'999'998 << max;
    QTest::newRow("stake of the lowest bet") << 100 << min << min + 100 << max << min;
    // Negating the minimum gives 2,147,483,648, one more than the maximum, so the product is held
    // at the maximum.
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
