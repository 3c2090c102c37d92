// The button glyph strips: five cells side by side for the states normal, disabled,
// pressed, latched down and hot. The lower-left pixel's colour is transparent: teal in
// the 16 x 16 strips, grey in the 55 x 56 logo strip.
#pragma once

#include <QColor>
#include <QImage>

inline const QColor SmallStripKey(0, 128, 128);
inline const QColor LogoStripKey(128, 128, 128);

QImage DrawMenuStrip();      // a box of cards
QImage DrawMinimizeStrip();  // a horizontal bar
QImage DrawExitStrip();      // a diagonal cross
QImage DrawBetStrip();       // a stack of gold coins
QImage DrawLogoStrip();      // the logo with stars

// A strip as the window shows it: its key colour see-through, so that the program shows
// each cell where it lies in its resources, with nothing to key out as the window opens.
QImage KeyedOut(const QImage& strip);
