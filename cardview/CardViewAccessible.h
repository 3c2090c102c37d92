// Screen readers ask a card view for its name each time, so that it always says the card
// it shows now (see CardView::SpokenName), and press it as a click. Installed once for the
// program.
#pragma once

void InstallCardViewAccessibility();
