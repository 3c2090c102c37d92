// The backs made of a pattern, and the three table markers (empty place, ring, cross).
// Each draws a whole card in card coordinates (71 x 96).
#pragma once

#include <QPainter>

void DrawRedBlueWovenBack(QPainter& painter);     // DECK_STD1
void DrawLatticeBack(QPainter& painter);          // DECK_STD2
void DrawRedWovenBack(QPainter& painter);         // DECK_STD3
void DrawDiamondCheckBack(QPainter& painter);     // DECK_DIAMONDS
void DrawEmptyPlace(QPainter& painter);           // DECK_NIL
void DrawRingMarker(QPainter& painter);           // DECK_O
void DrawCrossMarker(QPainter& painter);          // DECK_X
