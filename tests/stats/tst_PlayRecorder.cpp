// The recorder's figures after scripted hands: stakes and wins, final hands, holds against
// the best hold, and double-ups taken, won and lost, from the engine's own events.
#include "tests/CardNotation.h"
#include "tests/EngineFixture.h"

#include "stats/PlayRecorder.h"

#include <QtTest>

namespace {
struct RecordedFixture : StackedFixture {
    Strategy::AnalysisTables tables;
    PlayRecorder recorder{tables};
    RecordedFixture() { engine.SetEvents(&recorder); }
    ~RecordedFixture() { engine.SetEvents(nullptr); }
    const PlayFigures& figures() const { return recorder.Figures(); }

    // Deals `deal`, turns down the slots of `discards`, draws, and answers the offers.
    void Play(const QString& deal, const std::vector<int>& discards, std::deque<BoxAnswer> answers)
    {
        StackDeal(CodesOf(deal));
        engine.DealOrDraw();
        for (const int slot : discards)
            engine.ChooseCard(slot);
        table.answers = std::move(answers);
        engine.DealOrDraw();
    }
};
} // namespace

class PlayRecorderTest : public QObject {
    Q_OBJECT

private slots:
    void aLostHand();
    void aWinCollected();
    void holdsAgainstTheBestHold();
    void doubleUpsTakenWonAndLost();
};

void PlayRecorderTest::aLostHand()
{
    RecordedFixture f;
    f.Play("2C 3D 7H 8S 4C", {}, {}); // all five kept: nothing
    const PlayFigures& figures = f.figures();
    QCOMPARE(figures.hands, 1);
    QCOMPARE(figures.staked, 1);
    QCOMPARE(figures.paid, 0);
    QCOMPARE(figures.Net(), -1);
    QCOMPARE(figures.finalHands[0], 1);
    QCOMPARE(figures.bestFinalHand, 0);
    QCOMPARE(f.recorder.History().cashAfterHand, std::vector<std::int32_t>{99});
    QCOMPARE(figures.doubleUpsOffered, 0);
}

void PlayRecorderTest::aWinCollected()
{
    RecordedFixture f;
    f.engine.ChangeBet(5);
    f.Play("JH 5C JD 8S KH", {2, 4, 5}, {BoxAnswer::No}); // the jacks kept: at least a pair
    const PlayFigures& figures = f.figures();
    QCOMPARE(figures.staked, 5);
    QVERIFY(figures.paid >= 10);
    QCOMPARE(figures.paid, std::int64_t{f.engine.State().cash} - 95);
    QCOMPARE(figures.biggestPayout, figures.paid);
    QVERIFY(figures.bestFinalHand >= 1 && figures.bestFinalHand <= 9);
    QCOMPARE(figures.finalHands[std::size_t(figures.bestFinalHand)], 1);
    QCOMPARE(figures.doubleUpsOffered, 1);
    QCOMPARE(figures.doubleUpsTaken, 0);
    QCOMPARE(f.recorder.History().cashAfterHand, std::vector<std::int32_t>{f.engine.State().cash});
    QCOMPARE(figures.Return(), double(figures.paid) / 5.0);
}

void PlayRecorderTest::holdsAgainstTheBestHold()
{
    RecordedFixture f;
    f.Play("JH 5C JD 8S KH", {2, 4, 5}, {}); // the best hold
    QCOMPARE(f.figures().bestHolds, 1);
    QCOMPARE(f.figures().givenAway, 0.0);
    f.engine.ChangeBet(2);
    f.Play("JH 5C JD 8S KH", {1, 2, 3, 4}, {}); // the king alone
    const PlayFigures& figures = f.figures();
    QCOMPARE(figures.otherHolds, 1);
    // Worth 0.901768845 per unit against the jacks' 3.263274746 (qntaro-sim hint), at $2.
    const double cost = (3.263274746 - 0.901768845) * 2;
    QVERIFY(std::abs(figures.givenAway - cost) < 1e-8);
    QCOMPARE(figures.costliest.held, 0b10000u);
    QCOMPARE(figures.costliest.best, 0b00101u);
    QCOMPARE(figures.costliest.dealt[0], CodeOf("JH"));
    QCOMPARE(f.recorder.History().givenAwayAfterHand.size(), std::size_t(2));
    QCOMPARE(f.recorder.History().givenAwayAfterHand.back(), figures.givenAway);
}

void PlayRecorderTest::doubleUpsTakenWonAndLost()
{
    RecordedFixture f;
    std::int64_t drawWins = 0;
    for (int hand = 0; hand < 40; ++hand) {
        // Jacks kept, every offer taken until a pick loses, the second card always picked.
        f.Play("JH 5C JD 8S KH", {2, 4, 5}, std::deque<BoxAnswer>(8, BoxAnswer::Yes));
        drawWins += f.engine.State().inDouble ? f.engine.State().payout : 0;
        while (f.engine.State().inDouble)
            f.engine.ChooseCard(2);
    }
    const PlayFigures& figures = f.figures();
    QCOMPARE(figures.hands, 40);
    QCOMPARE(figures.doubleUpsWon + figures.doubleUpsLost, figures.doubleUpsTaken);
    QVERIFY(figures.doubleUpsWon > 0 && figures.doubleUpsLost > 0);
    // What the picks added and took, with the draws' wins, is what was collected.
    QCOMPARE(drawWins + figures.doubleUpNet, figures.paid);
    QCOMPARE(figures.paid - figures.staked, std::int64_t{f.engine.State().cash} - 100);
}

QTEST_GUILESS_MAIN(PlayRecorderTest)
#include "tst_PlayRecorder.moc"
