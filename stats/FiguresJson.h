// The play's figures as a JSON object, as the statistics file keeps them and the console
// simulator prints them (see the README for the fields).
#pragma once

#include "PlayRecorder.h"

#include <ostream>
#include <vector>

// Writes the final hands of the game's `categories` (PayTable::Categories()): ten in the
// classic game.
void WriteFiguresJson(std::ostream& out, const PlayFigures& figures, int categories);

// The slots of a hold's mask (bit s - 1: slot s), as the JSON lists them.
std::vector<int> SlotsOfMask(unsigned mask);
