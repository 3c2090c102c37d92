// The backs built round one figure. Each draws a whole card in card coordinates (71 x 96).
#pragma once

#include <QPainter>

void DrawLogoBack(QPainter& painter);   // DECK_ORVLOGO, the back chosen at start
void DrawRobotBack(QPainter& painter);  // DECK_ROBOT
void DrawRoseBack(QPainter& painter);   // DECK_ROSES
void DrawShellBack(QPainter& painter);  // DECK_SHELL
void DrawHandBack(QPainter& painter);   // DECK_HAND
