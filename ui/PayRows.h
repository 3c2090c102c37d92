// The pay table's rows as the table shows them: row 1 the royal flush at the bottom, up to
// row 9 jacks or better at the top; a row's number is its final hand's category.
#pragma once

#include <QString>

#include <array>

inline constexpr std::array<const char*, 9> PayRowCaptions = {
    "Royal flush - 500 : 1",   "Straight flush - 200 : 1", "Four of a kind - 100 : 1",
    "Full house - 50 : 1",     "Flush - 20 : 1",           "Straight - 10 : 1",
    "Three of a kind - 5 : 1", "Two pair - 3 : 1",         "Jacks or better - 2 : 1",
};

// A final hand's name alone, "Royal flush"; category 0 is a hand that pays nothing.
inline QString FinalHandName(int category)
{
    if (category < 1 || category > int(PayRowCaptions.size()))
        return QStringLiteral("No win");
    const QString caption = QString::fromLatin1(PayRowCaptions[std::size_t(category - 1)]);
    return caption.left(caption.indexOf(QLatin1String(" - ")));
}
