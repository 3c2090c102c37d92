// The hint of the table: the best hold of the dealt hand turned on the table, as the slot
// clicks would turn it, and its worth as the status line says it; nothing outside the draw.
#include "tests/CardNotation.h"
#include "tests/EngineFixture.h"

#include "session/BestHoldHint.h"
#include "session/TableTexts.h"
#include "strategy/AnalysisTables.h"

#include <QtTest>

namespace {
QString HeldPattern(const GameEngine& engine) // "H-H--": slots 1 and 3 held
{
    QString pattern;
    for (int slot = 1; slot <= 5; ++slot)
        pattern += engine.State().held[slot] ? 'H' : '-';
    return pattern;
}

QString FaceDownPattern(const RecordingTable& table) // "-D-DD": slots 2, 4 and 5 face down
{
    QString pattern;
    for (int slot = 1; slot <= 5; ++slot)
        pattern += table.cards[slot].showsBack ? 'D' : '-';
    return pattern;
}
} // namespace

class BestHoldHintTest : public QObject {
    Q_OBJECT

private slots:
    void turnsTheTableToTheBestHold_data();
    void turnsTheTableToTheBestHold();
    void playerCanStillChangeTheHold();
    void turnsUpAHeldCardLeftFaceDownByANewGame();
    void doesNothingOutsideTheDraw();
};

void BestHoldHintTest::turnsTheTableToTheBestHold_data()
{
    QTest::addColumn<QString>("deal");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("status");
    QTest::newRow("pair of jacks") << "JH 5C JD 8S KH" << "H-H--"
                                   << "Hint: keep 2 cards, expected return $3.26 per $1";
    QTest::newRow("four to a royal") << "TS JS QS KS 4H" << "HHHH-"
                                     << "Hint: keep 4 cards, expected return $19.53 per $1";
    QTest::newRow("one high card") << "2H 7D 9C 4S KH" << "----H"
                                   << "Hint: keep 1 card, expected return $0.95 per $1";
    QTest::newRow("nothing worth keeping") << "2C 3D 7H 8S 4C" << "-----"
                                           << "Hint: keep no cards, expected return $0.73 per $1";
}

void BestHoldHintTest::turnsTheTableToTheBestHold()
{
    QFETCH(QString, deal);
    QFETCH(QString, held);
    QFETCH(QString, status);
    StackedFixture f;
    f.StackDeal(CodesOf(deal));
    f.engine.DealOrDraw();
    QVERIFY(f.engine.State().inDraw);

    Strategy::AnalysisTables tables;
    const std::optional<Strategy::HoldValue> best = PutBestHoldOnTable(tables.Sums(), f.engine);
    QVERIFY(best);
    QCOMPARE(HeldPattern(f.engine), held);
    QString faceDown = held;
    faceDown.replace('-', 'D').replace('H', '-');
    QCOMPARE(FaceDownPattern(f.table), faceDown);
    QCOMPARE(HintText(best->held, best->ExpectedPayout()), status);
    QVERIFY(f.engine.State().inDraw); // the player still draws
    QVERIFY(f.table.boxes.empty());
}

void BestHoldHintTest::playerCanStillChangeTheHold()
{
    StackedFixture f;
    f.StackDeal(CodesOf("JH 5C JD 8S KH"));
    f.engine.DealOrDraw();
    Strategy::AnalysisTables tables;
    QVERIFY(PutBestHoldOnTable(tables.Sums(), f.engine));
    f.engine.ChooseCard(5); // keep the king too
    QCOMPARE(HeldPattern(f.engine), QString("H-H-H"));
    QVERIFY(PutBestHoldOnTable(tables.Sums(), f.engine)); // and ask again
    QCOMPARE(HeldPattern(f.engine), QString("H-H--"));
    f.engine.DealOrDraw();
    QVERIFY(!f.engine.State().inDraw);
    QCOMPARE(f.engine.State().hand[1], CodeOf("JH"));
    QCOMPARE(f.engine.State().hand[3], CodeOf("JD"));
}

void BestHoldHintTest::turnsUpAHeldCardLeftFaceDownByANewGame()
{
    // With no money left, Yes starts a new game whose first hand lies face down, held.
    StackedFixture f;
    f.Adjust([](GameState& state) { state.cash = 0; });
    f.table.answers = {BoxAnswer::Yes};
    f.StackDeal(CodesOf("TS JS QS KS 4H"));
    f.engine.DealOrDraw();
    QVERIFY(f.engine.State().inDraw);
    QCOMPARE(FaceDownPattern(f.table), QString("DDDDD"));
    Strategy::AnalysisTables tables;
    QVERIFY(PutBestHoldOnTable(tables.Sums(), f.engine));
    QCOMPARE(HeldPattern(f.engine), QString("HHHH-"));
    QCOMPARE(FaceDownPattern(f.table), QString("----D"));
}

void BestHoldHintTest::doesNothingOutsideTheDraw()
{
    StackedFixture f;
    Strategy::AnalysisTables tables;
    const auto unchanged = [&](const char* when) {
        const std::size_t calls = f.table.calls.size();
        const QString held = HeldPattern(f.engine);
        QVERIFY2(!PutBestHoldOnTable(tables.Sums(), f.engine), when);
        QVERIFY2(f.table.calls.size() == calls, when);
        QVERIFY2(HeldPattern(f.engine) == held, when);
    };
    unchanged("before the first deal");
    f.StackDeal(CodesOf("AH KH QH JH TH"));
    f.engine.DealOrDraw();
    f.table.answers = {BoxAnswer::Yes}; // the royal wins: take the double-up
    f.engine.DealOrDraw();
    QVERIFY(f.engine.State().inDouble);
    unchanged("during the double-up");
    f.table.answers = {BoxAnswer::No};
    f.engine.ChooseCard(2);
    QVERIFY(!f.engine.State().inDouble && !f.engine.State().inDraw);
    unchanged("after the hand");
}

QTEST_GUILESS_MAIN(BestHoldHintTest)
#include "tst_BestHoldHint.moc"
