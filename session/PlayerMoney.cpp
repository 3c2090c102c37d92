#include "PlayerMoney.h"

#include "game/Money.h"

namespace {

QLocale& MoneyLanguage()
{
    static QLocale language(QLocale::English);
    return language;
}

bool InProgramStyle() { return MoneyLanguage().language() == QLocale::English; }

} // namespace

void SetMoneyLanguage(const QLocale& language) { MoneyLanguage() = language; }

QString MoneyText(qint64 dollars)
{
    if (InProgramStyle())
        return QString::fromStdString(DollarText(dollars));
    return MoneyLanguage().toCurrencyString(dollars, QStringLiteral("$"));
}

QString CentsMoneyText(double dollars)
{
    if (InProgramStyle())
        return QString::fromStdString(CentsText(dollars));
    return MoneyLanguage().toCurrencyString(dollars, QStringLiteral("$"), 2);
}
