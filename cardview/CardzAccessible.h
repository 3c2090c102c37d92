// Screen readers ask a card view for its name each time, so that it always says the card
// it shows now (see TCardz::SpokenName). Installed once for the program.
#pragma once

void InstallCardzAccessibility();
