/*
 * Draws rows of five button cells, one for each state, on a key colour that stands for
 * transparency. Each strip function hands Strip a cell size, a key and a function that draws one
 * cell; Strip runs that function once per state, flattens the row on the key and marks the
 * lower-left pixel with it. KeyedOut reads that pixel back, so it needs no key of its own, but it
 * relies on the mark being there.
 */
#include "GlyphStrips.h"

#include "Drawing.h"
#include "QuintaroLogo.h"

#include <QRadialGradient>

#include <functional>

namespace {

constexpr int CellCount = 5;
// Strip casts its loop index to this type, so the order here is the order of the cells from left
// to right, and CellCount has to match the number of states.
enum Cell { Normal, Disabled, Pressed, Latched, Hot };

QImage Strip(QSize cell, const QColor& key, const std::function<void(QPainter&, Cell)>& drawCell)
{
    const QImage drawing = PaintTransparent(QSize(cell.width() * CellCount, cell.height()), 1,
                                            [&](QPainter& p) {
        for (int i = 0; i < CellCount; ++i) {
            p.save();
            // Moving the origin lets drawCell work from (0, 0) in each cell: with 16-pixel cells,
            // Latched (3) starts at x = 48 of 80. The clip is set after the move, so it is in cell
            // coordinates, and it keeps a drawing from spilling into its neighbour. The restore
            // also drops any pen, brush or hint that drawCell has set.
            p.translate(i * cell.width(), 0);
            p.setClipRect(QRect(QPoint(0, 0), cell));
            drawCell(p, static_cast<Cell>(i));
            p.restore();
        }
    });
    QImage flat = FlattenOnKey(drawing, key);
    // The lower-left pixel tells the program which colour is see-through.
    flat.setPixelColor(0, flat.height() - 1, key);
    return flat;
}

// Fill and outline of a sign in each state: yellow, grey, red, yellow edged red, green.
struct SignColours {
    QColor fill;
    QColor edge;
};

SignColours ColoursOf(Cell cell)
{
    switch (cell) {
    case Normal: return {QColor(255, 220, 0), QColor(40, 30, 0)};
    case Disabled: return {QColor(150, 150, 150), QColor(90, 90, 90)};
    case Pressed: return {QColor(230, 20, 20), QColor(70, 0, 0)};
    case Latched: return {QColor(255, 220, 0), QColor(220, 0, 0)};
    case Hot: return {QColor(40, 220, 40), QColor(0, 60, 0)};
    }
    // No state of the enum gets here; each one returns from the switch.
    return {};
}

void DrawSign(QPainter& p, Cell cell, const QPainterPath& sign)
{
    const SignColours colours = ColoursOf(cell);
    // The pen is centred on the path, so the edge reaches 0.6 beyond the sign on each side. Shapes
    // near the cell's border must leave room for it or the clip cuts them.
    p.setPen(QPen(colours.edge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colours.fill);
    p.drawPath(sign);
}

void DrawCoins(QPainter& p, const QColor& light, const QColor& dark, const QColor& edge)
{
    // Three coins stacked, seen from the side, and one lying in front.
    for (int i = 0; i < 4; ++i) {
        // The lowest coin comes first, at y = 10.5, and the last one lies at y = 3. Each is 4 high
        // but only 2.5 above the one before, so it covers part of it; drawing in the other order
        // would put the lower coins in front.
        const QRectF coin(2.5, 10.5 - i * 2.5, 10, 4);
        p.setPen(QPen(edge, 1));
        p.setBrush(dark);
        p.drawRoundedRect(coin, 2, 2);
        p.setBrush(light);
        // The light ellipse is the coin's upper face, set half a unit above the dark body so that
        // the dark shows below it as the rim.
        p.drawEllipse(QRectF(coin.left(), coin.top() - 0.5, coin.width(), 3));
    }
    // The gradient's centre is up and to the left of the coin's own centre at (11.5, 11), which
    // puts the highlight off the middle. The outline still uses the pen left by the last coin of
    // the loop.
    QRadialGradient shine(QPointF(11, 10), 5);
    shine.setColorAt(0, light.lighter(120));
    shine.setColorAt(1, dark);
    p.setBrush(shine);
    p.drawEllipse(QPointF(11.5, 11), 4, 4);
}

} // namespace

QImage DrawMenuStrip()
{
    return Strip(QSize(16, 16), SmallStripKey, [](QPainter& p, Cell cell) {
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRectF box(0, 0, 16, 16);
        switch (cell) {
        case Normal: DrawCardBox(p, box, QColor(255, 220, 0), QColor(220, 20, 20), Qt::black); break;
        case Disabled:
            p.setPen(QColor(110, 110, 110));
            // Without a brush only outlines are drawn, so the lines of overlapping rectangles all
            // stay visible and the key colour remains between them.
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(3, 1, 7, 6));
            p.drawRect(QRectF(6, 0, 7, 6));
            p.drawRect(QRectF(1, 5, 13, 10));
            p.drawRect(QRectF(4, 8, 7, 4));
            break;
        case Pressed: DrawCardBox(p, box, QColor(255, 220, 0), QColor(30, 60, 220), Qt::black); break;
        case Latched: DrawCardBox(p, box, QColor(220, 30, 30), QColor(255, 220, 0), QColor(255, 0, 0)); break;
        case Hot: DrawCardBox(p, box, QColor(60, 220, 60), QColor(0, 120, 0), QColor(0, 60, 0)); break;
        }
    });
}

QImage DrawMinimizeStrip()
{
    return Strip(QSize(16, 16), SmallStripKey, [](QPainter& p, Cell cell) {
        // The shape is the same in each state; DrawSign alone makes the difference, through the
        // colours.
        QPainterPath bar;
        bar.addRoundedRect(QRectF(2.5, 10.5, 11, 3.5), 1, 1);
        DrawSign(p, cell, bar);
    });
}

QImage DrawExitStrip()
{
    return Strip(QSize(16, 16), SmallStripKey, [](QPainter& p, Cell cell) {
        QPainterPath cross;
        QPainterPath stroke;
        stroke.moveTo(3.5, 3.5);
        stroke.lineTo(12.5, 12.5);
        stroke.moveTo(12.5, 3.5);
        stroke.lineTo(3.5, 12.5);
        // The two lines have no area to fill. The stroker turns them into a shape 3 units thick,
        // which DrawSign can fill and edge, and simplified() merges the arms so that no edge runs
        // across the middle where they meet.
        QPainterPathStroker thick;
        thick.setWidth(3);
        thick.setCapStyle(Qt::SquareCap);
        cross = thick.createStroke(stroke).simplified();
        DrawSign(p, cell, cross);
    });
}

QImage DrawBetStrip()
{
    return Strip(QSize(16, 16), SmallStripKey, [](QPainter& p, Cell cell) {
        const QColor gold(255, 210, 30);
        const QColor darkGold(190, 130, 0);
        const QColor brown(90, 55, 0);
        switch (cell) {
        case Normal: DrawCoins(p, gold, darkGold, brown); break;
        case Disabled:
            DrawCoins(p, gold, darkGold, brown);
            p.setPen(QPen(QColor(220, 0, 0), 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(8, 8), 6.2, 6.2);
            // The stroke ends 4.2 from the centre on both axes, about 5.9 along the diagonal, so
            // it stops just inside the ring of radius 6.2.
            p.drawLine(QPointF(3.8, 12.2), QPointF(12.2, 3.8));
            break;
        case Pressed: DrawCoins(p, QColor(255, 80, 60), QColor(180, 0, 0), QColor(70, 0, 0)); break;
        case Latched: DrawCoins(p, gold, darkGold, QColor(230, 0, 0)); break;
        case Hot: DrawCoins(p, QColor(110, 240, 110), QColor(0, 150, 0), QColor(0, 60, 0)); break;
        }
    });
}

QImage DrawLogoStrip()
{
    return Strip(QSize(55, 56), LogoStripKey, [](QPainter& p, Cell cell) {
        const QPointF centre(27.5, 28);
        // A 26 x 26 box about the cell's centre, from (14.5, 15) to (40.5, 41). It is the same in
        // each state, so the logo keeps its place when the button changes.
        const QRectF logo(centre - QPointF(13, 13), QSizeF(26, 26));
        switch (cell) {
        case Normal:
        case Disabled:
            DrawStarRing(p, centre, 22, 12, 4, QColor(0, 90, 30));
            DrawQuintaroLogo(p, logo, QColor(0, 110, 40), QColor(0, 50, 15), QColor(0, 160, 60));
            break;
        case Pressed:
            DrawStarRing(p, centre, 22, 12, 4, QColor(255, 225, 0));
            DrawQuintaroLogo(p, logo, QColor(230, 30, 20), QColor(90, 0, 0), QColor(255, 150, 0));
            break;
        case Latched:
            DrawStarRing(p, centre, 22, 12, 4, QColor(220, 180, 0));
            DrawQuintaroLogo(p, logo, QColor(170, 10, 10), QColor(60, 0, 0), QColor(230, 110, 0));
            break;
        case Hot:
            DrawStarRing(p, centre, 22, 12, 4, QColor(255, 245, 120));
            DrawQuintaroLogo(p, logo, QColor(255, 70, 40), QColor(120, 20, 0), QColor(255, 190, 40));
            break;
        }
    });
}

QImage KeyedOut(const QImage& strip)
{
    // This format gives each pixel 32 bits with its own alpha, which the cast to QRgb below and
    // the see-through result both need. The argument stays as it was: scanLine() detaches the
    // image if it still shares its pixels.
    QImage keyed = strip.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this pixel along with the others. The match is exact, so
    // a pixel that differs from the key even slightly stays opaque.
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return keyed;
}
