// Draws every picture the program carries and lists them in the .qrc files.
// Usage: qntaro_picture_generator <Standard deck .svgz> <output directory>
#include "BackFigures.h"
#include "BackPatterns.h"
#include "BackScenes.h"
#include "CardCanvas.h"
#include "Cursors.h"
#include "FaceBaking.h"
#include "GlyphStrips.h"
#include "Jokers.h"
#include "MainIcon.h"
#include "PictureWriter.h"
#include "StandardDeckFaces.h"
#include "WindowPictures.h"
#include "pictures/TableFont.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>
#include <utility>

namespace {

using BackDrawing = void (*)(QPainter&);

const std::pair<const char*, BackDrawing> Backs[] = {
    {"DECK_ORVLOGO", DrawLogoBack},      {"DECK_STD1", DrawRedBlueWovenBack},
    {"DECK_STD2", DrawLatticeBack},      {"DECK_STD3", DrawRedWovenBack},
    {"DECK_FISHES1", DrawThreeFishBack}, {"DECK_FISHES2", DrawFourFishBack},
    {"DECK_BEACH", DrawBeachBack},       {"DECK_MUSIC", DrawMusicBack},
    {"DECK_NIL", DrawEmptyPlace},        {"DECK_O", DrawRingMarker},
    {"DECK_X", DrawCrossMarker},         {"DECK_DIAMONDS", DrawDiamondCheckBack},
    {"DECK_LEAVES1", DrawLeavesOnBlackBack}, {"DECK_LEAVES2", DrawLeavesOnBlueBack},
    {"DECK_ROBOT", DrawRobotBack},       {"DECK_ROSES", DrawRoseBack},
    {"DECK_SHELL", DrawShellBack},       {"DECK_CASTLE", DrawCastleBack},
    {"DECK_HAND", DrawHandBack},
};

const int IconSizes[] = {16, 32, 48, 64, 128, 256};

// What the table shows as the window opens, at the usual scale: the five empty places, the
// deck's first back and the mask that cuts their corners. Uncompressed, like the window's own
// pictures, so that the first paint decodes nothing.
bool OnTheOpeningTable(const QString& name, int scale)
{
    return scale == 1 && (name == "DECK_NIL" || name == "DECK_ORVLOGO" || name == "MASK");
}

bool WriteCards(PictureWriter& out, StandardDeckFaces& deck, int scale)
{
    // Qt picks "@2x" files by itself on screens at 200 % scaling.
    const QString suffix = scale == 2 ? "@2x" : "";
    const auto save = [&out, scale, &suffix](const QString& name, const QImage& image) {
        return OnTheOpeningTable(name, scale) ? out.SaveRaw("cards", name + suffix, image)
                                              : out.Save("cards", name + suffix, image);
    };
    bool ok = true;
    for (int code = 1; code <= 52; ++code)
        ok = ok && save(QString("CARD_%1").arg(code), deck.Face(code, scale));
    ok = ok && save("CARD_53", RedJoker(scale));
    ok = ok && save("CARD_54", BlackJoker(scale));
    for (const auto& [name, draw] : Backs)
        ok = ok && save(name, PaintCard(scale, draw));
    // Two colours, as the card view combines it bit by bit with the table.
    ok = ok && save("MASK",
                    CardMask(scale).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
    return ok;
}

// The cursors and the window's pictures are uncompressed: the window shows them as it opens.
bool WriteCursors(PictureWriter& out)
{
    bool ok = true;
    for (const DrawnCursor& cursor : DrawCursors())
        ok = ok && out.SaveRaw("cursors", cursor.name, cursor.image, cursor.hotspot);
    return ok;
}

bool WriteWindowPictures(PictureWriter& out)
{
    bool ok = true;
    // Every size as PNG, which the package installs too; the window's own two sizes also
    // uncompressed.
    for (const int size : IconSizes) {
        const QString name = QString("MAINICON_%1").arg(size);
        const QImage icon = DrawMainIcon(size);
        ok = ok && out.Save("icon", name, icon);
        if (size == 16 || size == 32)
            ok = ok && out.SaveRaw("icon", name, icon);
    }
    // Packed in three bytes a pixel: the window draws it from where it lies, and it is the
    // largest picture the program keeps in memory.
    ok = ok && out.SaveRaw("window", "BACKGROUND",
                           DrawTableBackground().convertToFormat(QImage::Format_RGB888));
    ok = ok && out.SaveRaw("window", "BAR_ACTIVE", DrawTitleBar(true));
    ok = ok && out.SaveRaw("window", "BAR_INACTIVE", DrawTitleBar(false));
    ok = ok && out.SaveRaw("window", "GLYPH_MENU", KeyedOut(DrawMenuStrip()));
    ok = ok && out.SaveRaw("window", "GLYPH_MINIMIZE", KeyedOut(DrawMinimizeStrip()));
    ok = ok && out.SaveRaw("window", "GLYPH_EXIT", KeyedOut(DrawExitStrip()));
    ok = ok && out.SaveRaw("window", "GLYPH_BET", KeyedOut(DrawBetStrip()));
    ok = ok && out.SaveRaw("window", "GLYPH_ABOUT", KeyedOut(DrawLogoStrip()));
    // The table's text, in its two weights.
    const QString characters = TableCharacters();
    ok = ok && out.SaveData("window", "TABLE_FACE.qface", BakeFace(TableFont(false), characters));
    ok = ok && out.SaveData("window", "TABLE_FACE_BOLD.qface",
                            BakeFace(TableFont(true), characters));
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    // Runs in the build, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <standard.svgz> <output directory>\n", argv[0]);
        return 2;
    }
    StandardDeckFaces deck(QString::fromLocal8Bit(argv[1]));
    if (!deck.IsValid()) {
        std::fprintf(stderr, "cannot read the card deck %s\n", argv[1]);
        return 1;
    }
    // The faces must be baked from the table's font itself: baked from a stand-in, the table
    // would show the stand-in on every machine.
    const QString tableFamily = QFontInfo(TableFont()).family();
    if (tableFamily != TableFont().family()) {
        std::fprintf(stderr, "the table's font %s is not installed (%s would be baked)\n",
                     qPrintable(TableFont().family()), qPrintable(tableFamily));
        return 1;
    }
    PictureWriter out(QString::fromLocal8Bit(argv[2]));
    const bool ok = WriteCards(out, deck, 1) && WriteCards(out, deck, 2) && WriteCursors(out)
        && WriteWindowPictures(out) && out.WriteResourceLists();
    if (!ok) {
        std::fprintf(stderr, "cannot write the picture %s\n", qPrintable(out.Failure()));
        return 1;
    }
    return 0;
}
