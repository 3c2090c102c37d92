// The pay table's rows as the table shows them: row 1 the royal flush at the bottom, up to
// row 9 jacks or better at the top; a row's number is its final hand's category.
#pragma once

#include "game/HandName.h"
#include "game/PayTable.h"

#include <QString>

#include <array>

// A final hand's name alone, "Royal flush"; category 0 is a hand that pays nothing.
inline QString FinalHandName(int category)
{
    if (category < 1 || category >= PayTable::Classic().Categories())
        category = 0;
    const std::string_view name = HandName(category);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}
