// The trainer's check before the draw: the player's hold against the best hold of the
// dealt hand, exactly, and the question when the hold gives money away.
#include "tests/CardNotation.h"
#include "tests/EngineFixture.h"

#include "session/BoxTexts.h"
#include "session/TrainerQuestion.h"
#include "strategy/AnalysisTables.h"

#include <QtTest>

namespace {
// Deals `deal` at `stake` and turns down the slots of `discards` ("1 2 4"), as the
// player's clicks would.
void DealAndDiscard(StackedFixture& f, const QString& deal, int stake, const QString& discards)
{
    f.engine.ChangeBet(stake);
    f.StackDeal(CodesOf(deal));
    f.engine.DealOrDraw();
    for (const QString& slot : discards.split(' ', Qt::SkipEmptyParts))
        f.engine.ChooseCard(slot.toInt());
}
} // namespace

Q_DECLARE_METATYPE(BoxAnswer)

class TrainerQuestionTest : public QObject {
    Q_OBJECT

private slots:
    void questionsOnlyAHoldWorthLess_data();
    void questionsOnlyAHoldWorthLess();
    void yesDrawsAndNoGoesBackToTheHold_data();
    void yesDrawsAndNoGoesBackToTheHold();
    void asksNothingOutsideTheDraw();
    void namesTheCardsByRankAndSuit();

private:
    Strategy::AnalysisTables tables_;
};

void TrainerQuestionTest::questionsOnlyAHoldWorthLess_data()
{
    QTest::addColumn<QString>("deal");
    QTest::addColumn<int>("stake");
    QTest::addColumn<QString>("discards");
    QTest::addColumn<QString>("question"); // empty: no box
    QTest::newRow("the best hold") << "JH 5C JD 8S KH" << 1 << "2 4 5" << QString();
    // The figures agree with qntaro-sim's hint of each deal (--all), which values every hold
    // from the draw counts directly.
    QTest::newRow("a pair of jacks thrown away")
        << "JH 5C JD 8S KH" << 5 << "1 2 3 4"
        << "Your hold is worth $0.90 per $1.\rThe best hold keeps J\u2665 J\u2666: "
           "$3.26 per $1.\rThis hold gives away $11.81 at your $5 stake.\r\rDraw anyway?";
    QTest::newRow("nothing kept of four to a royal")
        << "TS JS QS KS 4H" << 10 << "1 2 3 4 5"
        << "Your hold is worth $0.63 per $1.\rThe best hold keeps 10\u2660 J\u2660 Q\u2660 "
           "K\u2660: $19.53 per $1.\rThis hold gives away $189.00 at your $10 stake.\r\r"
           "Draw anyway?";
    // Four aces held with or without the fifth card: the same value, so the hold is best.
    QTest::newRow("a tie with the best hold") << "AH AS AD AC 2C" << 1 << "" << QString();
}

void TrainerQuestionTest::questionsOnlyAHoldWorthLess()
{
    QFETCH(QString, deal);
    QFETCH(int, stake);
    QFETCH(QString, discards);
    QFETCH(QString, question);
    StackedFixture f;
    DealAndDiscard(f, deal, stake, discards);
    const std::optional<GameBox> asked = QuestionBeforeDraw(tables_.Sums(), f.engine);
    QCOMPARE(asked.has_value(), !question.isEmpty());
    if (asked) {
        QVERIFY(asked->IsQuestion());
        QCOMPARE(BoxText(*asked), question);
    }
}

void TrainerQuestionTest::yesDrawsAndNoGoesBackToTheHold_data()
{
    QTest::addColumn<BoxAnswer>("answer");
    QTest::newRow("yes") << BoxAnswer::Yes;
    QTest::newRow("no") << BoxAnswer::No;
}

void TrainerQuestionTest::yesDrawsAndNoGoesBackToTheHold()
{
    QFETCH(BoxAnswer, answer);
    StackedFixture f;
    DealAndDiscard(f, "JH 5C JD 8S KH", 1, "1 3");
    const std::optional<GameBox> question = QuestionBeforeDraw(tables_.Sums(), f.engine);
    QVERIFY(question);
    f.table.answers = {answer};
    f.engine.QuestionTheDraw(*question);
    QCOMPARE(f.table.boxes, std::vector{*question});
    QVERIFY(!f.engine.BoxOpen());
    QCOMPARE(!f.engine.State().inDraw, answer == BoxAnswer::Yes);
    if (answer == BoxAnswer::Yes)
        return;
    // The question changes nothing on the table: the hold is the player's until the draw.
    const auto& held = f.engine.State().held;
    QVERIFY(!held[1] && held[2] && !held[3]);
}

void TrainerQuestionTest::asksNothingOutsideTheDraw()
{
    StackedFixture f;
    QVERIFY(!QuestionBeforeDraw(tables_.Sums(), f.engine)); // before the first deal
    f.engine.QuestionTheDraw(Box(GameBox::Kind::HoldGivesAway, 1));
    QVERIFY(f.table.boxes.empty());
}

void TrainerQuestionTest::namesTheCardsByRankAndSuit()
{
    QCOMPARE(QString::fromStdString(CardShortName(CodeOf("AH"))), QString("A\u2665"));
    QCOMPARE(QString::fromStdString(CardShortName(CodeOf("TD"))), QString("10\u2666"));
    QCOMPARE(QString::fromStdString(CardShortName(CodeOf("QC"))), QString("Q\u2663"));
    QCOMPARE(QString::fromStdString(CardShortName(CodeOf("KS"))), QString("K\u2660"));
}

QTEST_GUILESS_MAIN(TrainerQuestionTest)
#include "tst_TrainerQuestion.moc"
