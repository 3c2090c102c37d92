// The button glyph strips: five cells side by side for the states normal, disabled,
// pressed, latched down and hot. The lower-left pixel's colour is transparent: teal in
// the 16 x 16 strips, grey in the 55 x 56 logo strip.
#pragma once

#include <QColor>
#include <QImage>

inline const QColor SmallStripKey(0, 128, 128);
inline const QColor LogoStripKey(128, 128, 128);

QImage drawMenuStrip();      // a box of cards
QImage drawMinimizeStrip();  // a horizontal bar
QImage drawExitStrip();      // a diagonal cross
QImage drawBetStrip();       // a stack of gold coins
QImage drawLogoStrip();      // the logo with stars
