// The backs that show a scene or a scattering of things. Each draws a whole card in
// card coordinates (71 x 96).
#pragma once

#include <QPainter>

void drawBeachBack(QPainter& painter);        // DECK_BEACH
void drawThreeFishBack(QPainter& painter);    // DECK_FISHES1
void drawFourFishBack(QPainter& painter);     // DECK_FISHES2
void drawMusicBack(QPainter& painter);        // DECK_MUSIC
void drawCastleBack(QPainter& painter);       // DECK_CASTLE
void drawLeavesOnBlackBack(QPainter& painter); // DECK_LEAVES1
void drawLeavesOnBlueBack(QPainter& painter);  // DECK_LEAVES2
