// A hand as the player plays it: deal, stake, holds, draw and settlement.
#include "game/CursorIndex.h"
#include "game/GameTexts.h"
#include "tests/CardNotation.h"
#include "tests/EngineFixture.h"

#include <QtTest>

#include <set>

namespace {
// Makes a std::string of a literal, so that both sides of a QCOMPARE have the same type.
std::string S(const char* text) { return text; }

bool NoCardTwice(const GameState& state)
{
    // The set drops repeats, so its size is 5 only when the five codes all differ; 2D 2D 9C 4S KH
    // would give 4.
    const std::set<CardCode> distinct(state.hand.begin(), state.hand.end());
    return distinct.size() == 5;
}
} // namespace

// Plays hands through the engine and checks both its state and what the table was told to show. A
// test sets fields with Adjust, puts known cards on top of the deck with StackDeal and queues the
// answers to coming boxes in f.table.answers, all before the call that uses them. DealOrDraw does
// both halves of a hand: the first call stakes and deals, the next replaces the cards turned down
// by ChooseCard and settles. Unless a test changes them, cash starts at 100 and the stake is 1.
class PlayHandTest : public QObject {
    Q_OBJECT

private slots:
    void dealStakesTheHandAndLightsItsRow();
    void noMoneyAndYesStartsANewGameWithTheDealtHand();
    void noMoneyAndAnyOtherAnswerClosesTheWindow_data();
    void noMoneyAndAnyOtherAnswerClosesTheWindow();
    void tooLittleMoneyRefusesTheStake();
    void holdsDecideWhatTheDrawReplaces();
    void drawWithoutAWinShowsNoBox();
    void winIsOfferedAndCollected_data();
    void winIsOfferedAndCollected();
    void slotClicksOutsideADealDoNothing();
    void mouseOverASlotFollowsTheState();
    void stakeSaturatesForAnyRestoredBet();
    void nonPositivePayoutIsALoss();
};

void PlayHandTest::dealStakesTheHandAndLightsItsRow()
{
    StackedFixture f;
    f.Adjust([](GameState& state) {
        state.bet = 5;
        state.deckBack = CardBack::Robot;
    });
    f.StackDeal(CodesOf("JH JD 5C 8S KH"));
    f.engine.DealOrDraw();

    const GameState& e = f.engine.State();
    QVERIFY(e.gameStarted && e.inDraw && !e.inDouble);
    QCOMPARE(e.cash, 95);
    QCOMPARE(f.table.cash, S("$95"));
    QCOMPARE(f.table.payout, S("$0")); // the dealt hand's value is not shown
    // Row 9 is lit by the pair of jacks as soon as it is dealt, before any draw.
    QCOMPARE(f.table.LitRows(), std::vector<int>{9});
    QCOMPARE(f.table.status, S(GameTexts::ClickToChange));
    QVERIFY(!f.engine.BetweenHands());
    QCOMPARE(f.table.cards[6].cursor, CursorIndex::Change);
    QVERIFY(f.table.boxes.empty());
    const std::vector<CardCode> dealt = CodesOf("JH JD 5C 8S KH");
    for (int slot = 1; slot <= 5; ++slot) {
        // Slots count from 1 and the vector from 0, hence the shift by one.
        QCOMPARE(e.hand[slot], dealt[std::size_t(slot - 1)]);
        // Cards start out held; a click is what gives one up.
        QVERIFY(e.held[slot]);
        QVERIFY(!f.table.cards[slot].showsBack);
        QCOMPARE(f.table.cards[slot].card, CardOf(e.hand[slot]));
        QCOMPARE(f.table.cards[slot].suit, SuitOf(e.hand[slot]));
    }
    // View 6 is not a slot of the hand, but it takes the chosen back along with the other five.
    for (int view = 1; view <= 6; ++view)
        QCOMPARE(f.table.cards[view].back, CardBack::Robot);
}

void PlayHandTest::noMoneyAndYesStartsANewGameWithTheDealtHand()
{
    StackedFixture f;
    f.Adjust([](GameState& state) {
        state.cash = 0;
        state.deckBack = CardBack::Shell;
    });
    f.table.answers = {BoxAnswer::Yes};
    // After the new game the draw starts again at position 1 of the same deck, where the
    // dealt cards lie: it must pass over them.
    f.StackDeal(CodesOf("2H 2D 9C 4S KH"));
    f.engine.DealOrDraw();

    // A reference, so the checks further down see the hand as the clicks and the draw change it.
    const GameState& e = f.engine.State();
    QCOMPARE(f.table.boxes, std::vector{Box(GameBox::Kind::MoneyGone)});
    // The new game's 100 less the stake of 1; the old cash of 0 plays no part.
    QCOMPARE(e.cash, 99);
    QCOMPARE(f.table.cash, S("$99"));
    QCOMPARE(f.table.payout, S("$0"));
    QCOMPARE(f.table.status, S(GameTexts::ClickToChange));
    QCOMPARE(f.table.LitRows(), std::vector<int>{}); // a pair of deuces pays nothing
    // Unlike after an ordinary deal, gameStarted is still false here, and the cards lie face down
    // although all are held.
    QVERIFY(e.inDraw && !e.gameStarted);
    for (int slot = 1; slot <= 5; ++slot) {
        QVERIFY(f.table.cards[slot].showsBack);
        QCOMPARE(f.table.cards[slot].back, CardBack::Empty);
        QVERIFY(e.held[slot]);
    }
    // A click shows the card and keeps it; a second turns it down for replacement.
    f.engine.ChooseCard(1);
    QVERIFY(!f.table.cards[1].showsBack && e.held[1]);
    f.engine.ChooseCard(1);
    QVERIFY(f.table.cards[1].showsBack && !e.held[1]);
    f.engine.ChooseCard(2); // shown and kept

    f.engine.DealOrDraw();
    // The draw turns up slots 3 to 5 as well, which were never clicked.
    for (int slot = 1; slot <= 5; ++slot)
        QVERIFY(!f.table.cards[slot].showsBack);
    QCOMPARE(e.hand[2], CodeOf("2D"));
    // 2H is the first card on the deck, so a draw that did not pass over dealt cards would hand it
    // straight back to slot 1.
    QVERIFY(e.hand[1] != CodeOf("2H"));
    QVERIFY(NoCardTwice(e));
}

void PlayHandTest::noMoneyAndAnyOtherAnswerClosesTheWindow_data()
{
    QTest::addColumn<BoxAnswer>("answer");
    QTest::newRow("No") << BoxAnswer::No;
    // Shutting the box without an answer must end the same way as No.
    QTest::newRow("box shut") << BoxAnswer::None;
}

void PlayHandTest::noMoneyAndAnyOtherAnswerClosesTheWindow()
{
    QFETCH(BoxAnswer, answer);
    StackedFixture f;
    // Negative cash counts as no money, just like 0, and stays at -4 because no new game begins.
    f.Adjust([](GameState& state) { state.cash = -4; });
    f.table.answers = {answer};
    f.engine.DealOrDraw();
    QVERIFY(f.table.closed);
    QCOMPARE(f.table.boxes.size(), std::size_t{1});
    QVERIFY(!f.engine.State().inDraw);
    QCOMPARE(f.engine.State().cash, -4);
}

void PlayHandTest::tooLittleMoneyRefusesTheStake()
{
    StackedFixture f;
    f.Adjust([](GameState& state) {
        state.cash = 3;
        state.bet = 5;
    });
    // Four aces are a made hand, so the unlit rows below show that a refused stake keeps even a
    // good hand from counting.
    f.StackDeal(CodesOf("AH AD AC AS KH"));
    f.engine.DealOrDraw();
    // The box carries the stake that could not be met, 5, not the 3 in hand.
    QCOMPARE(f.table.boxes, std::vector{Box(GameBox::Kind::NotEnoughMoney, 5)});
    QCOMPARE(f.engine.State().cash, 3);
    QVERIFY(!f.engine.State().inDraw);
    QCOMPARE(f.table.cash, S("100")); // as the new game left it
    QCOMPARE(f.table.status, S("")); // never written
    QVERIFY(f.table.LitRows().empty());
    QVERIFY(f.engine.BetweenHands());
    QCOMPARE(f.table.cards[6].cursor, CursorIndex::Change);
    for (int slot = 1; slot <= 5; ++slot)
        QVERIFY(!f.table.cards[slot].showsBack); // dealt, out of play

    // The number of calls to the table is noted first: an ignored click must add none.
    const std::size_t calls = f.table.calls.size();
    f.engine.ChooseCard(3);
    QCOMPARE(f.table.calls.size(), calls);

    f.engine.DealOrDraw(); // deals afresh and refuses again
    QCOMPARE(f.table.boxes.size(), std::size_t{2});
}

void PlayHandTest::holdsDecideWhatTheDrawReplaces()
{
    StackedFixture f;
    // The first five cards are the deal; 9C, QS and 3D wait for the draw.
    f.StackDeal(CodesOf("QH QD 5C 8S 2H 9C QS 3D"));
    f.engine.DealOrDraw();
    f.engine.ChooseCard(3);
    f.engine.ChooseCard(5);
    f.engine.ChooseCard(4);
    f.engine.ChooseCard(4); // turned twice: kept after all
    const auto& held = f.engine.State().held;
    QVERIFY(!held[3] && !held[5] && held[4]);
    QVERIFY(f.table.cards[3].showsBack && !f.table.cards[4].showsBack);
    // Declining the double-up lets the win be collected within the same call.
    f.table.answers = {BoxAnswer::No};
    f.engine.DealOrDraw();

    const GameState& e = f.engine.State();
    // Replacements come from the deck in slot order.
    const std::vector<CardCode> drawn = CodesOf("QH QD 9C 8S QS");
    // Slot 3 takes 9C and slot 5 takes QS, which makes three queens; slot 4 is held again, so 3D
    // stays on the deck.
    QVERIFY(std::equal(drawn.begin(), drawn.end(), e.hand.begin()));
    QCOMPARE(f.table.LitRows(), std::vector<int>{7});
    QCOMPARE(f.table.cards[6].cursor, CursorIndex::Deal);
    QCOMPARE(f.table.status, S(GameTexts::ClickToDeal));
    QVERIFY(!e.inDraw && f.engine.BetweenHands());
    // The stake took 100 down to 99, and three queens pay 5 on a stake of 1.
    QCOMPARE(e.cash, 99 + 5);
    QCOMPARE(f.table.boxes, std::vector{Box(GameBox::Kind::DoubleUpOffer, 5)});
}

void PlayHandTest::drawWithoutAWinShowsNoBox()
{
    StackedFixture f;
    f.StackDeal(CodesOf("JH JD 5C 8S 2H 9C 4S 3D"));
    f.engine.DealOrDraw();
    // 9C replaces JH, leaving 9C JD 5C 8S 2H, which pays nothing.
    f.engine.ChooseCard(1); // breaks the pair of jacks
    f.engine.DealOrDraw();
    QVERIFY(f.table.boxes.empty());
    QVERIFY(f.table.LitRows().empty());
    QCOMPARE(f.engine.State().payout, 0);
    QCOMPARE(f.engine.State().cash, 99);
    QCOMPARE(f.table.payout, S("$0"));
}

void PlayHandTest::winIsOfferedAndCollected_data()
{
    QTest::addColumn<BoxAnswer>("answer");
    QTest::newRow("No") << BoxAnswer::No;
    QTest::newRow("offer shut without an answer") << BoxAnswer::None;
}

void PlayHandTest::winIsOfferedAndCollected()
{
    QFETCH(BoxAnswer, answer);
    StackedFixture f;
    f.Adjust([](GameState& state) { state.bet = 2; });
    f.StackDeal(CodesOf("KH KD KC 2S 2H"));
    f.engine.DealOrDraw();
    f.table.answers = {answer};
    // No slot was clicked, so the full house stands. At a bet of 2 it pays 100, and cash goes 100
    // - 2 + 100 = 198.
    f.engine.DealOrDraw();
    QCOMPARE(f.table.boxes, std::vector{Box(GameBox::Kind::DoubleUpOffer, 100)});
    QCOMPARE(f.engine.State().cash, 98 + 100);
    QCOMPARE(f.table.cash, S("$198"));
    QCOMPARE(f.table.payout, S("$100")); // until the next stake
    QCOMPARE(f.engine.State().payout, 0);
    QVERIFY(!f.engine.State().inDouble && f.engine.BetweenHands());
    QCOMPARE(f.table.LitRows(), std::vector<int>{4});
    QCOMPARE(f.table.cards[1].hint, S("")); // a declined first offer leaves the hints
}

void PlayHandTest::slotClicksOutsideADealDoNothing()
{
    StackedFixture f;
    // A click that reached the table in any way would raise this count.
    const std::size_t calls = f.table.calls.size();
    for (int slot = 1; slot <= 5; ++slot)
        f.engine.ChooseCard(slot);
    QCOMPARE(f.table.calls.size(), calls);
}

void PlayHandTest::mouseOverASlotFollowsTheState()
{
    StackedFixture f;
    // A marker text, so that the next check passes only if PointerOverCards writes the status
    // itself.
    f.table.status = "something else";
    f.engine.PointerOverCards();
    QCOMPARE(f.table.status, S(GameTexts::ClickToDeal));
    // Between hands a slot shows the Nop cursor; once cards are dealt it becomes Hand, since
    // clicks then count.
    QCOMPARE(f.table.cards[3].cursor, CursorIndex::Nop);
    f.engine.DealOrDraw();
    f.engine.PointerOverCards();
    QCOMPARE(f.table.status, S(GameTexts::ClickToChange));
    for (int slot = 1; slot <= 5; ++slot)
        QCOMPARE(f.table.cards[slot].cursor, CursorIndex::Hand);
    QCOMPARE(f.table.cards[6].cursor, CursorIndex::Change);
}

void PlayHandTest::stakeSaturatesForAnyRestoredBet()
{
    StackedFixture f;
    // Taking away this bet adds 2147483648 to 100, which is past the 32-bit maximum of 2147483647,
    // so cash must stop at the maximum and not wrap round to a negative sum.
    f.Adjust([](GameState& state) { state.bet = std::numeric_limits<std::int32_t>::min(); });
    f.engine.DealOrDraw();
    QCOMPARE(f.engine.State().cash, std::numeric_limits<std::int32_t>::max());
}

void PlayHandTest::nonPositivePayoutIsALoss()
{
    // Only a restored bet of 0 or less gets here: a made hand that pays nothing.
    StackedFixture f;
    // A bet of 0 costs nothing and makes four aces pay 0. That brings up the Lost box, where a
    // hand with no win at all shows no box, and cash stays at 100.
    f.Adjust([](GameState& state) { state.bet = 0; });
    f.StackDeal(CodesOf("AH AD AC AS KH"));
    f.engine.DealOrDraw();
    f.engine.DealOrDraw();
    QCOMPARE(f.table.boxes, std::vector{Box(GameBox::Kind::Lost)});
    QCOMPARE(f.table.payout, S("$0"));
    QCOMPARE(f.engine.State().cash, 100);
}

QTEST_APPLESS_MAIN(PlayHandTest)
#include "tst_PlayHand.moc"
