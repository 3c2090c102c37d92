// The face of the table's own text: captions, amounts, pay rows and the status line.
#pragma once

#include <QFont>

// A small sans serif by pixel size, so that the layout does not depend on the screen's dots
// per inch; Liberation Sans in bold fits the pay table's rows in their width. Fully hinted
// and unshaped, as the classic table's text was: crisp stems at this size, each character
// drawn once (lighter hinting draws it again at every fraction of a pixel it falls on), and
// no kerning or ligatures, which at 11 pixels move a letter by a pixel at most. Scripts that
// need shaping are still shaped.
QFont TableFont(bool bold = false);
