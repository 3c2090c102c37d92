// The 2,598,960 deals fall into 134,459 classes that differ only by a renaming of suits;
// deals of one class are worth the same under any pay table. Each class comes as one
// deal with the number of deals it stands for. With the joker, which has no suit, the
// deals that hold it add the classes of their other four cards.
#pragma once

#include "HoldValue.h"

#include <vector>

namespace Strategy {

struct SuitClass {
    DealtHand deal; // codes in ascending order
    int deals = 0;  // 24, 12, 6, 4 ... : the distinct renamings of its suits
};

std::vector<SuitClass> AllSuitClasses(int deckCards = DeckSize);

} // namespace Strategy
