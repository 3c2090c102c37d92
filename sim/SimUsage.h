// The help text of qntaro-sim.
#pragma once

#include <string>

// What `qntaro-sim --help` prints: the commands and their options, the games and the
// classic pay table named from the game catalogue.
std::string SimUsage();
