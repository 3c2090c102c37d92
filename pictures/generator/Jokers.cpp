/*
 * Paints both joker cards from one set of shapes; only the three colours differ. Joker lays down
 * the white card and the frame, then the jester, then the index in one corner and, after turning
 * the painter, in the opposite one. The coordinates are the card's own units, 71 x 96, whatever
 * the scale handed to PaintCard.
 */
#include "Jokers.h"

#include "CardCanvas.h"
#include "Drawing.h"

#include <QFont>

namespace {

// RedJoker and BlackJoker fill this by position, so changing the order of the fields would swap
// colours without any error.
struct JokerColours {
    QColor ink;    // outlines, the index and the hat's main colour
    QColor second; // the hat's other colour and the collar
    QColor light;  // the face
};

void DrawIndex(QPainter& painter, const JokerColours& colours)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(colours.ink);
    // The text box is centred on x = 7, as is the star below, so the two line up.
    painter.drawText(QRectF(1.5, 2, 11, 13), Qt::AlignCenter, "?");
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.ink);
    painter.drawPath(StarPath(QPointF(7, 19.5), 3.6, 1.5));
}

// Leaves its pen and brush set on the painter, so what is drawn next must choose its own or take
// these over.
void DrawBell(QPainter& painter, QPointF at, const JokerColours& colours)
{
    painter.setPen(QPen(colours.ink, 0.8));
    painter.setBrush(QColor(255, 214, 0));
    painter.drawEllipse(at, 2.4, 2.4);
}

// The order of the parts matters, as each covers some of the earlier ones: the middle point of the
// hat lies over the side points, the face over the top of the ruff, the band over the face.
void DrawJester(QPainter& painter, const JokerColours& colours)
{
    const QPen outline(colours.ink, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The hat: three floppy points, each ending in a bell.
    QPainterPath left;
    left.moveTo(24, 44);
    left.cubicTo(20, 36, 16, 30, 12, 31);
    left.cubicTo(17, 26, 25, 29, 31, 37);
    left.closeSubpath();
    QPainterPath right;
    // The right point mirrors the left one about the card's middle, x = 35.5: each x is 71 minus
    // its counterpart, as 24 and 47 or 12 and 59. A change to one side needs the same change on
    // the other.
    right.moveTo(47, 44);
    right.cubicTo(51, 36, 55, 30, 59, 31);
    right.cubicTo(54, 26, 46, 29, 40, 37);
    right.closeSubpath();
    QPainterPath middle;
    middle.moveTo(27, 40);
    middle.cubicTo(28, 30, 33, 22, 38, 18);
    middle.cubicTo(38, 25, 42, 32, 44, 40);
    middle.closeSubpath();
    painter.setPen(outline);
    painter.setBrush(colours.second);
    painter.drawPath(left);
    painter.drawPath(right);
    painter.setBrush(colours.ink);
    painter.drawPath(middle);
    DrawBell(painter, QPointF(12, 31), colours);
    DrawBell(painter, QPointF(59, 31), colours);
    DrawBell(painter, QPointF(38.5, 17.5), colours);

    // The collar: a ruff of alternating points under the chin.
    QPainterPath ruff;
    ruff.moveTo(19, 64);
    // Nine points, each 4.1 wide, run from x = 19 to 55.9. Even ones reach down to y = 72 and odd
    // ones to 70, with the notches between them at 64.
    for (int i = 0; i <= 8; ++i) {
        const qreal x = 19 + i * 4.1;
        ruff.lineTo(x + 2, i % 2 == 0 ? 72 : 70);
        ruff.lineTo(x + 4.1, 64);
    }
    // Closes the ruff through a peak at y = 60, which the face, reaching down to y = 64, hides.
    ruff.lineTo(35.5, 60);
    ruff.closeSubpath();
    // The pen is still the one from DrawBell, 0.8 wide, and it outlines the ruff, the face and the
    // band.
    painter.setBrush(colours.second);
    painter.drawPath(ruff);

    // The face.
    painter.setBrush(colours.light);
    painter.drawEllipse(QPointF(35.5, 52), 10.5, 12);
    // The hat band across the forehead, checked in the two colours.
    QPainterPath band;
    band.moveTo(23.5, 46);
    band.cubicTo(28, 39, 43, 39, 47.5, 46);
    band.lineTo(47, 42);
    band.cubicTo(43, 36, 28, 36, 24, 42);
    band.closeSubpath();
    painter.setBrush(colours.ink);
    painter.drawPath(band);

    // Eyes, cheeks and a wide grin.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.ink);
    painter.drawEllipse(QPointF(31.5, 50), 1.3, 1.7);
    painter.drawEllipse(QPointF(39.5, 50), 1.3, 1.7);
    painter.setBrush(colours.second);
    painter.drawEllipse(QPointF(28.5, 56), 2, 1.5);
    painter.drawEllipse(QPointF(42.5, 56), 2, 1.5);
    painter.setPen(QPen(colours.ink, 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: from 200
    // over 140 degrees to 340 is the lower part of the ellipse, a smile.
    painter.drawArc(QRectF(30, 52, 11, 8), 200 * 16, 140 * 16);
    painter.setPen(QPen(colours.ink, 0.8));
    painter.drawLine(QPointF(35.5, 51), QPointF(34.5, 55));
}

QImage Joker(int scale, const JokerColours& colours)
{
    return PaintCard(scale, [&](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        // The half-unit inset puts the one-unit pen on whole units, from 0 to 1 at the left and 70
        // to 71 at the right.
        painter.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 3, 3);

        // A thin frame around the figure, as on the court cards.
        painter.setPen(QPen(colours.ink, 0.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(12.5, 11.5, 46, 73));

        DrawJester(painter, colours);
        DrawIndex(painter, colours);
        // With the origin in the lower right corner and a half turn, a point (x, y) lands at (71 -
        // x, 96 - y): the star at (7, 19.5) comes out at (64, 76.5). Nothing turns the painter
        // back here, so this index has to be drawn last.
        painter.translate(CardWidth, CardHeight);
        painter.rotate(180);
        DrawIndex(painter, colours);
    });
}

} // namespace

QImage RedJoker(int scale)
{
    return Joker(scale, {QColor(200, 0, 0), QColor(255, 90, 70), QColor(255, 228, 220)});
}

QImage BlackJoker(int scale)
{
    return Joker(scale, {Qt::black, QColor(128, 128, 128), QColor(228, 228, 228)});
}
