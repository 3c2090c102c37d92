#include "BoxTexts.h"

#include "PlayerMoney.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// "Your hold: High pair. The chart: 4 to a royal flush comes first."
QString ChartSentence(const GameBox& box)
{
    const QString held = QString::fromStdString(box.heldLine);
    const QString chart = QString::fromStdString(box.chartLine);
    const QString yours = held.isEmpty()
        ? QCoreApplication::translate("GameTexts", "Your hold fits no line of the chart.")
        : QCoreApplication::translate("GameTexts", "Your hold: %1.").arg(held);
    if (chart.isEmpty())
        return yours + u' ' + QCoreApplication::translate("GameTexts", "The chart: discard everything.");
    if (chart == held)
        return yours + u' '
            + QCoreApplication::translate("GameTexts", "The chart says the same; perfect play departs from it here.");
    return yours + u' ' + QCoreApplication::translate("GameTexts", "The chart: %1 comes first.").arg(chart);
}

// The question's text with the chart's sentence before its last paragraph, the question.
QString WithChartSentence(const QString& text, const GameBox& box)
{
    if (!box.chartNamed)
        return text;
    const qsizetype question = text.lastIndexOf(QStringLiteral("\r\r"));
    if (question < 0)
        return text + u'\r' + ChartSentence(box);
    return text.left(question) + u'\r' + ChartSentence(box) + text.mid(question);
}

QString TrainerQuestionText(const GameBox& box)
{
    const QString held = CentsMoneyText(box.heldWorth);
    const QString best = CentsMoneyText(box.bestWorth);
    const QString cost = CentsMoneyText((box.bestWorth - box.heldWorth) * box.amount);
    const QString stake = MoneyText(box.amount);
    if (box.bestCardCount == 0)
        return QCoreApplication::translate(
                   "GameTexts",
                   "Your hold is worth %1 per $1.\rThe best hold keeps no cards: %2 per $1.\r"
                   "This hold gives away %3 at your %4 stake.\r\rDraw anyway?")
            .arg(held, best, cost, stake);
    QStringList cards;
    for (int card = 1; card <= box.bestCardCount; ++card)
        cards << QString::fromStdString(CardShortName(box.bestCards[card]));
    return QCoreApplication::translate(
               "GameTexts",
               "Your hold is worth %1 per $1.\rThe best hold keeps %2: %3 per $1.\r"
               "This hold gives away %4 at your %5 stake.\r\rDraw anyway?")
        .arg(held, cards.join(u' '), best, cost, stake);
}

} // namespace

QString BoxText(const GameBox& box)
{
    switch (box.kind) {
    case GameBox::Kind::None: break;
    case GameBox::Kind::MoneyGone:
        return QCoreApplication::translate(
            "GameTexts", "Sorry... but you don't have any money left.\rThank you for coming "
                         "out.\r\rDo you want to start a new game?");
    case GameBox::Kind::NotEnoughMoney:
        return QCoreApplication::translate(
                   "GameTexts", "Sorry... but you don't have %1.\r\rChange your bet, then try again.")
            .arg(MoneyText(box.amount));
    case GameBox::Kind::DoubleUpOffer:
        return QCoreApplication::translate("GameTexts",
                                           "Current Payout: %1\r\rWould you like to double it?")
            .arg(MoneyText(box.amount));
    case GameBox::Kind::Lost: return QCoreApplication::translate("GameTexts", "Sorry... You Lost!");
    case GameBox::Kind::HoldGivesAway: return WithChartSentence(TrainerQuestionText(box), box);
    }
    return {};
}
