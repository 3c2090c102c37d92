// The pictures the program carries: card faces, backs and mask, cursors, the icon and the
// main window's pictures, compiled in as Qt resources.
#pragma once

#include "BakedFace.h"
#include "cardview/CardFace.h"

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace PictureSet {

// The picture a card view shows: the back named after `deck` when `showDeck` is true,
// otherwise the face "CARD_<n>" of `card` and `suit` (jokers: 53 red, 54 black).
QString CardPictureName(Card card, Suit suit, bool showDeck, CardBack deck);

// A card picture by name ("CARD_1".."CARD_54", "DECK_...", "MASK"), 71 x 96 at scale 1,
// 142 x 192 with a device pixel ratio of 2 at scale 2. A null image when there is no
// picture of that name (or the scale is neither 1 nor 2).
QImage CardPicture(const QString& name, int scale = 1);

struct CursorPicture {
    QImage image; // 32 x 32, transparent around the pointer
    QPoint hotspot;
};

// A mouse pointer by name ("PNORMAL", "PHAND", ...); nothing when there is no such cursor.
std::optional<CursorPicture> Cursor(const QString& name);

// The program's icon, with pictures from 16 x 16 to 256 x 256, each read when first shown.
QIcon MainIcon();

// One of the main window's pictures: "BACKGROUND", "BAR_ACTIVE", "BAR_INACTIVE" and the
// glyph strips "GLYPH_MENU", "GLYPH_MINIMIZE", "GLYPH_EXIT", "GLYPH_BET", "GLYPH_ABOUT".
// A null image when there is no picture of that name.
QImage WindowPicture(const QString& name);

// The table's text face, regular or bold (see TableFont), baked at build time; an invalid
// face when the program carries none.
const BakedFace& TableFace(bool bold);

constexpr int GlyphCellCount = 5;

// The cells (normal, disabled, pressed, latched down, hot) of a glyph strip, see-through
// where the strip was drawn on its key colour (its lower-left pixel); all null when there
// is no strip of that name. They read the strip where it lies in the program's pictures.
std::array<QImage, GlyphCellCount> GlyphCells(const QString& stripName);
// Cell `index` (0..4) of a glyph strip; a null image for an index out of range.
QImage GlyphCell(const QString& stripName, int index);

} // namespace PictureSet
