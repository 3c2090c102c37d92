// The menu commands' effect on the game and the table.
#include "tests/CardNotation.h"
#include "tests/EngineFixture.h"

#include <QtTest>

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void deckBackBeforeTheFirstDealChangesOnlyTheDeck();
    void deckBackDuringAHandShowsOnFaceDownCards();
    void betIsShownOnTheLabelWithoutACheckAgainstCash_data();
    void betIsShownOnTheLabelWithoutACheckAgainstCash();
};

void CommandsTest::deckBackBeforeTheFirstDealChangesOnlyTheDeck()
{
    EngineFixture f;
    f.engine.ChangeDeck(CardBack::Beach);
    QCOMPARE(f.engine.State().deckBack, CardBack::Beach);
    // View 6 is the deck itself and takes the new back at once; slots 1 to 5 keep their empty
    // places until a hand is dealt.
    QCOMPARE(f.table.cards[6].back, CardBack::Beach);
    for (int slot = 1; slot <= 5; ++slot)
        QCOMPARE(f.table.cards[slot].back, CardBack::Empty);
}

void CommandsTest::deckBackDuringAHandShowsOnFaceDownCards()
{
    StackedFixture f;
    f.StackDeal(CodesOf("JH JD 5C 8S KH"));
    f.engine.DealOrDraw();
    // Between the deal and the draw, choosing a card turns it over, so slot 3 shows its back while
    // slot 2 still shows its face.
    f.engine.ChooseCard(3);
    // With the log emptied here, the comparison below covers exactly what ChangeDeck sends: six
    // back changes in view order and no call that turns a card.
    f.table.calls.clear();
    f.engine.ChangeDeck(CardBack::Roses);
    for (int view = 1; view <= 6; ++view)
        QCOMPARE(f.table.cards[view].back, CardBack::Roses);
    // Only the back changes: the faces stay as they are.
    QCOMPARE(f.table.calls, (std::vector<std::string>{"Deck1=15", "Deck2=15", "Deck3=15",
                                                      "Deck4=15", "Deck5=15", "Deck6=15"}));
    QVERIFY(f.table.cards[3].showsBack && !f.table.cards[2].showsBack);

    f.engine.NewGame(); // and after a new game the slots keep their empty places again
    // With the hand gone, the change reaches view 6 but not slot 1, as before the first deal.
    f.engine.ChangeDeck(CardBack::Hand);
    QCOMPARE(f.table.cards[1].back, CardBack::Empty);
    QCOMPARE(f.table.cards[6].back, CardBack::Hand);
}

void CommandsTest::betIsShownOnTheLabelWithoutACheckAgainstCash_data()
{
    QTest::addColumn<int>("bet");
    QTest::addColumn<QString>("label");
    QTest::newRow("$1") << 1 << "Bet: $1";
    QTest::newRow("$5 with $3 cash") << 5 << "Bet: $5";
    QTest::newRow("$10") << 10 << "Bet: $10";
}

void CommandsTest::betIsShownOnTheLabelWithoutACheckAgainstCash()
{
    QFETCH(int, bet);
    QFETCH(QString, label);
    EngineFixture f;
    // Three dollars lies between the bets of the rows: it covers $1 but neither $5 nor $10. The
    // engine takes all three, and cash stays at 3 because a bet is staked only when a hand is
    // dealt.
    f.Adjust([](GameState& state) { state.cash = 3; });
    f.engine.ChangeBet(bet);
    QCOMPARE(f.engine.State().bet, bet);
    QCOMPARE(QString::fromStdString(f.table.bet), label);
    QCOMPARE(f.engine.State().cash, 3);
}

QTEST_APPLESS_MAIN(CommandsTest)
#include "tst_Commands.moc"
