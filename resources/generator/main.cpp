// Draws every picture the program carries and lists them in a .qrc file.
// Usage: qntaro_picture_generator <Standard deck .svgz> <output directory>
#include "BackFigures.h"
#include "BackPatterns.h"
#include "BackScenes.h"
#include "CardCanvas.h"
#include "Cursors.h"
#include "GlyphStrips.h"
#include "Jokers.h"
#include "MainIcon.h"
#include "PictureWriter.h"
#include "StandardDeckFaces.h"
#include "WindowPictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <utility>

namespace {

using BackDrawing = void (*)(QPainter&);

// CardPictureName in PictureSet returns these same names. A back missing or spelt differently here
// would give a null image there. The order does not matter, as each picture is found by name.
const std::pair<const char*, BackDrawing> Backs[] = {
    {"DECK_ORVLOGO", drawLogoBack},      {"DECK_STD1", drawRedBlueWovenBack},
    {"DECK_STD2", drawLatticeBack},      {"DECK_STD3", drawRedWovenBack},
    {"DECK_FISHES1", drawThreeFishBack}, {"DECK_FISHES2", drawFourFishBack},
    {"DECK_BEACH", drawBeachBack},       {"DECK_MUSIC", drawMusicBack},
    {"DECK_NIL", drawEmptyPlace},        {"DECK_O", drawRingMarker},
    {"DECK_X", drawCrossMarker},         {"DECK_DIAMONDS", drawDiamondCheckBack},
    {"DECK_LEAVES1", drawLeavesOnBlackBack}, {"DECK_LEAVES2", drawLeavesOnBlueBack},
    {"DECK_ROBOT", drawRobotBack},       {"DECK_ROSES", drawRoseBack},
    {"DECK_SHELL", drawShellBack},       {"DECK_CASTLE", drawCastleBack},
    {"DECK_HAND", drawHandBack},
};

// MainIcon in PictureSet adds one file for each of these sizes, so the two lists must change
// together.
const int IconSizes[] = {16, 32, 48, 64, 128, 256};

// Saves one scale of the whole card set: with scale 2, code 14 becomes "CARD_14@2x", with scale 1
// "CARD_14", the names CardPicture puts together. Once a save fails, `ok` stays false and && skips
// the drawing and saving that follow.
bool writeCards(PictureWriter& out, StandardDeckFaces& deck, int scale)
{
    // Qt picks "@2x" files by itself on screens at 200 % scaling.
    const QString suffix = scale == 2 ? "@2x" : "";
    bool ok = true;
    // The numbering must agree with suitBase in PictureSet: hearts from 1, diamonds from 14, clubs
    // from 27, spades from 40.
    for (int code = 1; code <= 52; ++code)
        ok = ok && out.save("cards", QString("CARD_%1%2").arg(code).arg(suffix), deck.face(code, scale));
    // CardPictureName picks 53 for diamonds and hearts, 54 for spades and clubs, so the red joker
    // must be 53.
    ok = ok && out.save("cards", "CARD_53" + suffix, redJoker(scale));
    ok = ok && out.save("cards", "CARD_54" + suffix, blackJoker(scale));
    for (const auto& [name, draw] : Backs)
        ok = ok && out.save("cards", name + suffix, paintCard(scale, draw));
    // Two colours, as the card view combines it bit by bit with the table.
    ok = ok && out.save("cards", "MASK" + suffix,
                        cardMask(scale).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
    return ok;
}

// The text must be set before the save that writes it. Cursor in PictureSet splits it at the
// comma: "7,3" gives x 7 and y 3.
bool writeCursors(PictureWriter& out)
{
    bool ok = true;
    for (DrawnCursor& cursor : drawCursors()) {
        // The hotspot travels with the picture, in a PNG text chunk.
        cursor.image.setText("Hotspot",
                             QString("%1,%2").arg(cursor.hotspot.x()).arg(cursor.hotspot.y()));
        ok = ok && out.save("cursors", cursor.name, cursor.image);
    }
    return ok;
}

// Saves the icon sizes, the table, the title bars and the glyph strips. GlyphCell divides a
// strip's width by five, so each strip must keep five cells of equal width.
bool writeWindowPictures(PictureWriter& out)
{
    bool ok = true;
    for (const int size : IconSizes)
        ok = ok && out.save("icon", QString("MAINICON_%1").arg(size), drawMainIcon(size));
    ok = ok && out.save("window", "BACKGROUND", drawTableBackground());
    ok = ok && out.save("window", "BAR_ACTIVE", drawTitleBar(true));
    ok = ok && out.save("window", "BAR_INACTIVE", drawTitleBar(false));
    ok = ok && out.save("window", "GLYPH_MENU", drawMenuStrip());
    ok = ok && out.save("window", "GLYPH_MINIMIZE", drawMinimizeStrip());
    ok = ok && out.save("window", "GLYPH_EXIT", drawExitStrip());
    ok = ok && out.save("window", "GLYPH_BET", drawBetStrip());
    ok = ok && out.save("window", "GLYPH_ABOUT", drawLogoStrip());
    return ok;
}

} // namespace

// Returns 2 for a wrong number of arguments and 1 when the deck cannot be read or a picture cannot
// be written.
int main(int argc, char* argv[])
{
    // Runs in the build, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plug-in while this object is built, so the variable has to be set
    // before. It also takes the options Qt knows out of argc, so the count below sees the
    // program's own arguments.
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <standard.svgz> <output directory>\n", argv[0]);
        return 2;
    }
    StandardDeckFaces deck(QString::fromLocal8Bit(argv[1]));
    // Checked before the first save, so an unreadable deck leaves the output directory as it was.
    if (!deck.isValid()) {
        std::fprintf(stderr, "cannot read the card deck %s\n", argv[1]);
        return 1;
    }
    PictureWriter out(QString::fromLocal8Bit(argv[2]));
    const bool ok = writeCards(out, deck, 1) && writeCards(out, deck, 2) && writeCursors(out)
        && writeWindowPictures(out) && out.writeResourceList();
    // Pictures saved before the failure stay in the directory.
    if (!ok) {
        std::fprintf(stderr, "cannot write the pictures to %s\n", argv[2]);
        return 1;
    }
    return 0;
}
