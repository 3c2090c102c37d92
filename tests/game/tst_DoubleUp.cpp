// The double-up gamble: the dealer's card against the player's pick.
#include "game/CursorIndex.h"
#include "game/GameTexts.h"
#include "tests/CardNotation.h"
#include "tests/EngineFixture.h"

#include <QtTest>

#include <limits>

namespace {
// Makes a std::string of a text constant, so that QCOMPARE and std::find get the same type as the
// table's recorded strings.
std::string S(const char* text) { return text; }
GameBox Offer(std::int32_t payout) { return Box(GameBox::Kind::DoubleUpOffer, payout); }

// Deals a full house at a $2 bet (payout 100), draws it, and answers Yes to the offer, so
// that the double-up deals the next five stacked cards.
void StartDoubleUp(StackedFixture& f, const QString& doubleUpCards)
{
    // The full house pays 50 times the bet, so $2 gives 100. No card is chosen between the two
    // DealOrDraw calls, so all five are kept, the draw takes nothing from the stack, and the
    // gamble begins with the sixth stacked card.
    std::vector<CardCode> stack = CodesOf("KH KD KC 2S 2H");
    for (const CardCode card : CodesOf(doubleUpCards))
        stack.push_back(card);
    f.Adjust([](GameState& state) { state.bet = 2; });
    f.StackDeal(stack);
    f.engine.DealOrDraw();
    // The answer must be in place before the draw, because the offer box opens inside that call.
    f.table.answers = {BoxAnswer::Yes};
    f.engine.DealOrDraw();
    // Drops the offer just answered, so that tests see only the boxes their own picks bring up.
    f.table.boxes.clear();
}
} // namespace

// Each test stacks the deck, so the dealer's card and the four cards to pick from are known in
// advance. In the five-card texts the first card is the dealer's, and pick number n is the n-th
// card of the text.
class DoubleUpTest : public QObject {
    Q_OBJECT

private slots:
    void dealLaysOutTheGamble();
    void pickAgainstTheDealer_data();
    void pickAgainstTheDealer();
    void wonPickOffersAgainAndNoCollects();
    void lostPickRevealsTheCardsThenSaysSo();
    void chainOfDoublesMultipliesThePayout();
    void shutOfferAfterAPickCollects();
    void deckAndSlot1DoNothingDuringTheGamble();
    void doublingStopsAtTheTopOfTheRange();
    void newGameDuringTheGambleDropsThePayout();
};

void DoubleUpTest::dealLaysOutTheGamble()
{
    StackedFixture f;
    f.Adjust([](GameState& state) { state.deckBack = CardBack::Castle; });
    StartDoubleUp(f, "9S 3H 4D 5C 6S");
    const GameState& e = f.engine.State();
    // The gamble is a phase of its own: the engine is neither waiting for a draw nor between
    // hands.
    QVERIFY(e.inDouble && !e.inDraw);
    QVERIFY(!f.engine.BetweenHands());
    QVERIFY(f.table.LitRows().empty());
    QCOMPARE(f.table.status, S(GameTexts::ChooseACard));
    QCOMPARE(f.table.payout, S("$100")); // the amount at stake
    QCOMPARE(e.payout, 100);
    // The starting 100 less the $2 stake. The 100 won is at risk in the gamble and is not added to
    // cash until the player collects.
    QCOMPARE(e.cash, 98);
    QVERIFY(!f.table.cards[1].showsBack);
    const std::vector<CardCode> cards = CodesOf("9S 3H 4D 5C 6S");
    for (int slot = 1; slot <= 5; ++slot) {
        QCOMPARE(e.hand[slot], cards[std::size_t(slot - 1)]);
        QCOMPARE(f.table.cards[slot].card, CardOf(e.hand[slot]));
        // Slot 1, the dealer's card, lies face up; slots 2 to 5 lie face down until the pick.
        QCOMPARE(f.table.cards[slot].showsBack, slot > 1);
        QCOMPARE(f.table.cards[slot].hint, S(GameTexts::DoubleUpHints[slot - 1]));
        QCOMPARE(f.table.cards[slot].back, CardBack::Castle);
    }
    f.engine.PointerOverCards();
    QCOMPARE(f.table.status, S(GameTexts::ChooseACard));
    QCOMPARE(f.table.cards[2].cursor, CursorIndex::Nop);
}

void DoubleUpTest::pickAgainstTheDealer_data()
{
    QTest::addColumn<QString>("cards");
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("wins");
    // The ace is the highest card here and a tie loses, so a dealt ace cannot be beaten.
    QTest::newRow("ace dealt, ace ties") << "AS KH QD AD 2C" << 4 << false;
    QTest::newRow("ace dealt, king loses") << "AS KH QD AD 2C" << 2 << false;
    // The two is the lowest card: a three beats it, while another two only ties and so loses.
    QTest::newRow("deuce dealt, three wins") << "2C 3H 2D 9D 5C" << 2 << true;
    QTest::newRow("deuce dealt, deuce ties") << "2C 3H 2D 9D 5C" << 3 << false;
    QTest::newRow("same rank, other suit") << "QS QH 2D 9D 4C" << 2 << false;
    QTest::newRow("ace beats king") << "KS QH 2D AD 4C" << 4 << true;
    QTest::newRow("lower loses") << "9S QH 2D AD 4C" << 3 << false;
}

void DoubleUpTest::pickAgainstTheDealer()
{
    QFETCH(QString, cards);
    QFETCH(int, pick);
    QFETCH(bool, wins);
    StackedFixture f;
    StartDoubleUp(f, cards);
    f.table.answers = {BoxAnswer::No};
    f.engine.ChooseCard(pick);
    QCOMPARE(f.table.boxes, std::vector{wins ? Offer(200) : Box(GameBox::Kind::Lost)});
    // The No answer collects a won pick at once, so cash tells the outcome: 98 + 200 = 298 after a
    // win, and still 98 after a loss.
    QCOMPARE(f.engine.State().cash, 98 + (wins ? 200 : 0));
    QVERIFY(!f.engine.State().inDouble);
}

void DoubleUpTest::wonPickOffersAgainAndNoCollects()
{
    StackedFixture f;
    StartDoubleUp(f, "5S 9H 2D 3D 4C");
    f.table.answers = {BoxAnswer::No};
    f.engine.ChooseCard(2);
    // The label goes on showing the amount won, although the payout in the state is back to 0 once
    // it has been collected.
    QCOMPARE(f.table.payout, S("$200"));
    for (int slot = 1; slot <= 5; ++slot) {
        QVERIFY(!f.table.cards[slot].showsBack); // the three not picked are shown too
        QCOMPARE(f.table.cards[slot].hint, S(GameTexts::SlotHints[slot - 1]));
    }
    QCOMPARE(f.table.status, S(GameTexts::ClickToDeal));
    QCOMPARE(f.table.cash, S("$298"));
    QVERIFY(f.engine.BetweenHands());
    QCOMPARE(f.engine.State().payout, 0);
}

void DoubleUpTest::lostPickRevealsTheCardsThenSaysSo()
{
    StackedFixture f;
    StartDoubleUp(f, "5S 4H 2D 3D 9C");
    f.table.calls.clear();
    f.engine.ChooseCard(3);
    const auto& calls = f.table.calls;
    // Finds where the Lost box stands in the call log. The searches below stop at that place and
    // return it when they find nothing, so a result before it proves that the call came earlier
    // than the box.
    const auto message = std::find(calls.begin(), calls.end(), "Box=" + std::to_string(int(GameBox::Kind::Lost)));
    QVERIFY(message != calls.end());
    // Every card is face up and the hints are back before the box opens.
    QVERIFY(std::find(calls.begin(), message, S("ShowDeck5=false")) < message);
    QVERIFY(std::find(calls.begin(), message, S("Hint1=First Card")) < message);
    QCOMPARE(f.table.payout, S("$0"));
    QCOMPARE(f.table.cash, S("$98"));
    QVERIFY(!f.engine.State().inDouble && f.engine.BetweenHands());
    QVERIFY(f.table.LitRows().empty());
}

void DoubleUpTest::chainOfDoublesMultipliesThePayout()
{
    // A $2 win (jacks at $1) doubled three times offers $16.
    StackedFixture f;
    // One hand and three gambles, each won by its second card: 3 over 2, 4 over 2 and 5 over 3.
    f.StackDeal(CodesOf("JH JD 5C 8S 2H  2S 3H 9D 8D 7C  2C 4H 9S 8C 7H  3S 5H 9H 6C 7D"));
    f.engine.DealOrDraw();
    // One answer for each offer: the first box comes with the draw, the others after the three
    // picks, and the last No collects.
    f.table.answers = {BoxAnswer::Yes, BoxAnswer::Yes, BoxAnswer::Yes, BoxAnswer::No};
    f.engine.DealOrDraw();
    f.engine.ChooseCard(2);
    f.engine.ChooseCard(2);
    f.engine.ChooseCard(2);
    QCOMPARE(f.table.boxes, (std::vector{Offer(2), Offer(4), Offer(8), Offer(16)}));
    // 99 is the starting 100 less the $1 stake.
    QCOMPARE(f.engine.State().cash, 99 + 16);
}

void DoubleUpTest::shutOfferAfterAPickCollects()
{
    // A shut box counts as No: the same slot cannot be picked again to double for nothing.
    StackedFixture f;
    StartDoubleUp(f, "5S 9H 2D 3D 4C");
    f.table.answers = {BoxAnswer::None};
    f.engine.ChooseCard(2);
    QVERIFY(!f.engine.State().inDouble);
    QCOMPARE(f.engine.State().cash, 98 + 200);
    const std::size_t boxes = f.table.boxes.size();
    f.engine.ChooseCard(2);
    QCOMPARE(f.table.boxes.size(), boxes);
    QCOMPARE(f.engine.State().cash, 98 + 200);
}

void DoubleUpTest::deckAndSlot1DoNothingDuringTheGamble()
{
    StackedFixture f;
    StartDoubleUp(f, "5S 9H 2D 3D 4C");
    f.engine.NewGame();
    // Back into the gamble, with gameStarted cleared.
    f.Adjust([](GameState& state) { state.inDouble = true; });
    const std::size_t calls = f.table.calls.size();
    f.engine.DealOrDraw();
    f.engine.ChooseCard(1);
    QCOMPARE(f.table.calls.size(), calls);
    // NewGame had cleared this flag; it is set again although neither call reached the table.
    QVERIFY(f.engine.State().gameStarted);
}

void DoubleUpTest::doublingStopsAtTheTopOfTheRange()
{
    // Two double-ups, each won by the second card, the first from just over half the top.
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    StackedFixture f;
    StartDoubleUp(f, "5S 9H 2D 3D 4C  5H 9S 2C 3C 4H");
    // Set after StartDoubleUp, because the draw in there works out a payout of its own.
    f.Adjust([](GameState& state) {
        // That is 1073741824, and doubled it would be 2147483648, one more than the type can hold,
        // so the payout stops at the top.
        state.payout = top / 2 + 1;
        state.cash = top - 1;
    });
    // Yes after the first pick deals the second group of stacked cards; No after the second pick
    // collects, and cash, already one below the top, stops there too.
    f.table.answers = {BoxAnswer::Yes, BoxAnswer::No};
    f.engine.ChooseCard(2);
    QCOMPARE(f.engine.State().payout, top);
    QVERIFY(f.engine.State().inDouble);
    f.engine.ChooseCard(2);
    QCOMPARE(f.table.boxes, (std::vector{Offer(top), Offer(top)})); // both won
    QCOMPARE(f.engine.State().cash, top);
}

void DoubleUpTest::newGameDuringTheGambleDropsThePayout()
{
    StackedFixture f;
    StartDoubleUp(f, "5S 9H 2D 3D 4C");
    f.engine.NewGame();
    QVERIFY(!f.engine.State().inDouble);
    QCOMPARE(f.engine.State().payout, 0);
    // This is the new game's starting cash, not 98 + 100: the amount at stake is dropped, not
    // collected.
    QCOMPARE(f.engine.State().cash, 100);
    QCOMPARE(f.table.status, S(GameTexts::ChooseACard));               // left as it was
    QCOMPARE(f.table.cards[1].hint, S(GameTexts::DoubleUpHints[0]));   // left as it was
    for (int slot = 1; slot <= 5; ++slot)
        QVERIFY(f.table.cards[slot].showsBack);
    const std::size_t calls = f.table.calls.size();
    f.engine.ChooseCard(2); // no longer a pick
    QCOMPARE(f.table.calls.size(), calls);
}

QTEST_APPLESS_MAIN(DoubleUpTest)
#include "tst_DoubleUp.moc"
