// The backs that show a scene or a scattering of things. Each draws a whole card in
// card coordinates (71 x 96).
#pragma once

#include <QPainter>

void DrawBeachBack(QPainter& painter);        // DECK_BEACH
void DrawThreeFishBack(QPainter& painter);    // DECK_FISHES1
void DrawFourFishBack(QPainter& painter);     // DECK_FISHES2
void DrawMusicBack(QPainter& painter);        // DECK_MUSIC
void DrawCastleBack(QPainter& painter);       // DECK_CASTLE
void DrawLeavesOnBlackBack(QPainter& painter); // DECK_LEAVES1
void DrawLeavesOnBlueBack(QPainter& painter);  // DECK_LEAVES2
