#include "PayTable.h"

#include "GameEngine.h"

namespace Strategy {

PayTable PayTable::OfTheGame()
{
    PayTable table;
    for (int category = 0; category < Categories; ++category)
        table.multiplier[std::size_t(category)] = GameEngine::PayMultiplier(category);
    return table;
}

} // namespace Strategy
