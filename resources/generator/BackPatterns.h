// The backs made of a pattern, and the three table markers (empty place, ring, cross).
// Each draws a whole card in card coordinates (71 x 96).
#pragma once

#include <QPainter>

void drawRedBlueWovenBack(QPainter& painter);     // DECK_STD1
void drawLatticeBack(QPainter& painter);          // DECK_STD2
void drawRedWovenBack(QPainter& painter);         // DECK_STD3
void drawDiamondCheckBack(QPainter& painter);     // DECK_DIAMONDS
void drawEmptyPlace(QPainter& painter);           // DECK_NIL
void drawRingMarker(QPainter& painter);           // DECK_O
void drawCrossMarker(QPainter& painter);          // DECK_X
