// Money as the table writes it in the player's language: in English the program's own style
// ("$5", "$3.26", see game/Money.h), in another language that language's own ("5 $",
// "3,26 $"). The language is the one the table's texts are shown in, not the desktop's
// alone: a desktop language the game has no translation for reads English, money included.
#pragma once

#include <QLocale>
#include <QString>

// The language of the translation the player reads; English until one is set.
void SetMoneyLanguage(const QLocale& language);

// Whole dollars: the stake, the cash, the payout.
QString MoneyText(qint64 dollars);

// Dollars and cents: what a hold is worth and what it gives away.
QString CentsMoneyText(double dollars);
