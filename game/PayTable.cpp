#include "PayTable.h"

#include "HandName.h"

#include <cassert>

PayTable PayTable::Classic()
{
    return {{0, 500, 200, 100, 50, 20, 10, 5, 3, 2}};
}

std::string PayTable::Caption(int category) const
{
    assert(category >= 1 && category < Categories);
    std::string caption(HandName(category));
    caption += " - ";
    caption += std::to_string(multiplier[std::size_t(category)]);
    caption += " : 1";
    return caption;
}
