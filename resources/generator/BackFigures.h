// The backs built round one figure. Each draws a whole card in card coordinates (71 x 96).
#pragma once

#include <QPainter>

void drawLogoBack(QPainter& painter);   // DECK_ORVLOGO, the back chosen at start
void drawRobotBack(QPainter& painter);  // DECK_ROBOT
void drawRoseBack(QPainter& painter);   // DECK_ROSES
void drawShellBack(QPainter& painter);  // DECK_SHELL
void drawHandBack(QPainter& painter);   // DECK_HAND
