// Where a window of the program's own opens beside the table: whole on the table's screen,
// beside the table where there is room, in the screen's middle where there is not.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The window's size for `wanted` where its frame, not known before the window is shown,
// fits in `room`.
QSize FittedWindowSize(QSize wanted, QRect room);

// Sizes `window` to its size hint, fitted to the screen of `table` (the table window's
// frame), and places it beside the table.
void PlaceWindowBeside(QWidget& window, QRect table);
