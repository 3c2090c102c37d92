// Lays every picture of the set out on the table's green, to look them over.
// Usage: qntaro_contact_sheet <1|2> <output.png>
// Scale 1 also shows the cursors, the icon and the window put together; scale 2 shows
// the card pictures drawn for screens at 200 % scaling.
#include "PictureSet.h"
#include "app/ProgramTitles.h"
#include "game/PayTable.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

// QColor holds plain values, so this may be built before the QGuiApplication exists.
const QColor TableGreen(10, 110, 45);

// The card with its corners cut by the mask, as the card view paints it.
QImage cutCorners(const QImage& card, const QImage& mask)
{
    // The alpha channel of this format lets the corners become transparent. The mask must be at
    // least the card's size, as both are read at the same x and y.
    QImage cut = card.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x)
            if (mask.pixelColor(x, y) == Qt::white)
                cut.setPixelColor(x, y, Qt::transparent);
    // At a pixel ratio of 2 the painter would draw the picture at half its pixel size; at 1 each
    // picture pixel fills one pixel of the sheet.
    cut.setDevicePixelRatio(1);
    return cut;
}

QStringList cardNames()
{
    QStringList names;
    for (int code = 1; code <= 54; ++code)
        names << QString("CARD_%1").arg(code);
    // One back for each CardBack value from 0 to Hand follows the 54 numbered cards; a value
    // placed after Hand in the enum would not be shown.
    for (int deck = 0; deck <= static_cast<int>(CardBack::Hand); ++deck)
        names << PictureSet::CardPictureName(Card::Ace, Suit::Spades, true,
                                             static_cast<CardBack>(deck));
    return names;
}

void drawCaption(QPainter& p, QPoint at, const QString& text)
{
    p.setPen(Qt::white);
    p.drawText(at, text);
}

// Draws the cards in rows; returns the height used.
int drawCards(QPainter& p, int scale, int top, int width)
{
    // Taken at the cards' own scale, so that mask and card line up pixel for pixel.
    const QImage mask = PictureSet::CardPicture("MASK", scale);
    const int cellWidth = 71 * scale + 6 * scale;
    const int cellHeight = 96 * scale + 16;
    // At scale 1 a cell is 77 by 112 pixels and a width of 1080 holds 14; at scale 2 it is 154 by
    // 208 and 1180 holds 7. The width must hold at least one cell, since perRow is a divisor
    // below.
    const int perRow = width / cellWidth;
    const QStringList names = cardNames();
    for (int i = 0; i < names.size(); ++i) {
        const QPoint at(10 + (i % perRow) * cellWidth, top + (i / perRow) * cellHeight);
        const QImage card = PictureSet::CardPicture(names[i], scale);
        if (card.isNull()) {
            drawCaption(p, at + QPoint(0, 40), "missing");
        } else {
            p.drawImage(at, cutCorners(card, mask));
        }
        // The caption is the name after its first underscore: CARD_40 gives 40. Its baseline lies
        // 12 pixels below the card, within the 16 the cell keeps for it.
        drawCaption(p, at + QPoint(0, 96 * scale + 12), names[i].mid(names[i].indexOf('_') + 1));
    }
    // Rounds up to whole rows: 60 names at 14 a row make 73 / 14 = 5 rows, 560 pixels at scale 1.
    return ((names.size() + perRow - 1) / perRow) * cellHeight;
}

// The window put together: background, title bar, button glyphs and card views.
void drawWindow(QPainter& p, QPoint origin)
{
    p.drawImage(origin, PictureSet::WindowPicture("BACKGROUND"));
    p.drawImage(origin + QPoint(11, 11), PictureSet::WindowPicture("BAR_ACTIVE"));
    const QImage mask = PictureSet::CardPicture("MASK");
    // The slots start at x = 15, 90, 165, 240 and 315 from the origin; only the middle one gets
    // CARD_40.
    for (int slot = 0; slot < 5; ++slot)
        p.drawImage(origin + QPoint(15 + 75 * slot, 40),
                    cutCorners(PictureSet::CardPicture(slot == 2 ? "CARD_40" : "DECK_NIL"), mask));
    p.drawImage(origin + QPoint(15, 155), cutCorners(PictureSet::CardPicture("DECK_ORVLOGO"), mask));
    p.drawImage(origin + QPoint(11 + 3, 11 + 2), PictureSet::GlyphCell("GLYPH_MENU", 0));
    p.drawImage(origin + QPoint(351 + 1, 12 + 1), PictureSet::GlyphCell("GLYPH_MINIMIZE", 0));
    p.drawImage(origin + QPoint(371 + 1, 12 + 1), PictureSet::GlyphCell("GLYPH_EXIT", 0));
    p.drawImage(origin + QPoint(310 + 1, 273 + 1), PictureSet::GlyphCell("GLYPH_BET", 0));
    p.drawImage(origin + QPoint(155 + 6, 203 + 4), PictureSet::GlyphCell("GLYPH_ABOUT", 0));

    // Near the window's own small font.
    QFont regular("DejaVu Sans");
    regular.setPixelSize(10);
    QFont bold = regular;
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::yellow);
    p.drawText(origin + QPoint(34, 25), ProgramTitles::WindowTitle);
    p.drawText(QRect(origin + QPoint(149, 147), QSize(48, 22)), Qt::AlignCenter, "$0");
    p.drawText(QRect(origin + QPoint(329, 271), QSize(60, 22)), Qt::AlignCenter, "Bet: $1");
    p.setPen(Qt::green);
    p.drawText(QRect(origin + QPoint(147, 175), QSize(83, 21)), Qt::AlignCenter, "$100");
    p.setPen(Qt::white);
    p.drawText(QRect(origin + QPoint(16, 272), QSize(286, 22)), Qt::AlignVCenter,
               "Click on the deck to deal.");
    // The tops are listed because their steps vary from 12 to 14 pixels. Caption(9 - i) counts
    // down, so row 9 lands at 144 and row 1 at 248.
    const int tops[] = {144, 157, 170, 183, 197, 209, 222, 235, 248}; // jacks or better first
    p.setPen(Qt::lightGray);
    for (int i = 0; i < 9; ++i)
        p.drawText(QRect(origin + QPoint(245, tops[i]), QSize(140, 13)), Qt::AlignRight,
                   QString::fromStdString(PayTable::Classic().Caption(9 - i)));
    p.setFont(regular);
    p.setPen(Qt::white);
    p.drawText(QRect(origin + QPoint(106, 151), QSize(40, 13)), Qt::AlignVCenter, "Payout:");
    p.drawText(QRect(origin + QPoint(114, 179), QSize(40, 13)), Qt::AlignVCenter, "Cash:");
}

void drawExtras(QPainter& p, int top)
{
    // Cursors, actual size and three times enlarged with the hotspot marked.
    const QStringList cursors = QDir(":/pictures/cursors").entryList();
    for (int i = 0; i < cursors.size(); ++i) {
        const QString name = cursors[i].section(QLatin1Char('.'), 0, 0);
        const auto cursor = PictureSet::Cursor(name);
        const QPoint at(10 + i * 104, top);
        drawCaption(p, at + QPoint(0, 10), name);
        if (!cursor)
            continue;
        p.drawImage(at + QPoint(0, 16), cursor->image);
        p.drawImage(QRect(at + QPoint(0, 54), QSize(96, 96)), cursor->image);
        // The 96-pixel square is three times a 32-pixel cursor, so a hotspot at (5, 7) is marked
        // at (15, 21) in it, by a block the size of one enlarged pixel.
        p.fillRect(QRect(at + QPoint(0, 54) + cursor->hotspot * 3, QSize(3, 3)), Qt::magenta);
    }
    top += 160;

    // The icon at each size.
    const QIcon icon = PictureSet::MainIcon();
    int x = 10;
    for (const QSize& size : icon.availableSizes()) {
        p.drawPixmap(x, top, icon.pixmap(size));
        x += size.width() + 10;
    }
    top += 266;

    drawWindow(p, QPoint(10, top));
    // The bars and the strips on their own, the strips three times enlarged.
    p.drawImage(QPoint(430, top), PictureSet::WindowPicture("BAR_ACTIVE"));
    p.drawImage(QPoint(430, top + 26), PictureSet::WindowPicture("BAR_INACTIVE"));
    int y = top + 56;
    for (const char* strip : {"GLYPH_MENU", "GLYPH_MINIMIZE", "GLYPH_EXIT", "GLYPH_BET", "GLYPH_ABOUT"}) {
        const QImage image = PictureSet::WindowPicture(strip);
        // A strip taller than 16 pixels stays at its actual size; one 16 high is drawn 48 high and
        // moves y on by 54.
        const int zoom = image.height() > 16 ? 1 : 3;
        p.drawImage(QRect(QPoint(430, y), image.size() * zoom), image);
        y += image.height() * zoom + 6;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin when the application object is made, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Only the exact texts "1" and "2" pass, so the toInt() below cannot fail.
    if (argc != 3 || (QByteArray(argv[1]) != "1" && QByteArray(argv[1]) != "2")) {
        std::fprintf(stderr, "usage: %s <1|2> <output.png>\n", argv[0]);
        return 2;
    }
    const int scale = QByteArray(argv[1]).toInt();
    const int width = scale == 1 ? 1100 : 1200;
    const int height = scale == 1 ? 1700 : 2300;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(TableGreen);
    QPainter p(&sheet);
    const int used = drawCards(p, scale, 10, width - 20);
    if (scale == 1)
        drawExtras(p, 10 + used + 10);
    // The painter has to be done with the sheet before it is saved.
    p.end();
    return sheet.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
