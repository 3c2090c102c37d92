#include "BoxTexts.h"

#include "PlayerMoney.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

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
    case GameBox::Kind::HoldGivesAway: return TrainerQuestionText(box);
    }
    return {};
}
