/*
 * Draws the backs that repeat a pattern, and the plain card-shaped places. The woven, lattice and
 * check backs hand PaintBack a callable that fills the panel and repeats a motif over it; the two
 * weaves share DrawWeave and differ only in colours. The empty place and the two markers draw the
 * whole card themselves at fixed coordinates, the markers on a common dark green card.
 */
#include "BackPatterns.h"

#include "Drawing.h"

#include <QLinearGradient>

namespace {

// A basket weave: square cells of parallel strands, running across and down by turns.
void DrawWeave(QPainter& painter, const QRectF& panel, const QColor& across,
               const QColor& down, const QColor& gap)
{
    // The gap colour goes down first and stays visible between the strands: each strand has 3.5
    // units but paints only 2.7, which leaves 0.4 free on either side.
    painter.fillRect(panel, gap);
    const qreal cell = 7;
    const int strands = 2;
    const qreal strand = cell / strands;
    for (int row = 0; row * cell < panel.height(); ++row) {
        for (int column = 0; column * cell < panel.width(); ++column) {
            const QPointF corner = panel.topLeft() + QPointF(column * cell, row * cell);
            // Neighbouring cells differ in the parity of row plus column, so the direction
            // alternates like a chessboard.
            const bool horizontal = (row + column) % 2 == 0;
            for (int i = 0; i < strands; ++i) {
                const QRectF band = horizontal
                    ? QRectF(corner.x(), corner.y() + i * strand + 0.4, cell, strand - 0.8)
                    : QRectF(corner.x() + i * strand + 0.4, corner.y(), strand - 0.8, cell);
                // Each strand is lit along its middle, so it looks round.
                QLinearGradient shade(horizontal ? band.topLeft() : band.topLeft(),
                                      horizontal ? band.bottomLeft() : band.topRight());
                const QColor colour = horizontal ? across : down;
                shade.setColorAt(0, colour.darker(150));
                shade.setColorAt(0.45, colour.lighter(125));
                shade.setColorAt(1, colour.darker(150));
                painter.fillRect(band, shade);
            }
        }
    }
}

void DrawDarkGreenCard(QPainter& painter)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0, 72, 24));
    // The half-unit inset centres the one-unit pen on the edge, so the outline fills the card
    // exactly from 0 to 71 and from 0 to 96.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 3, 3);
}

} // namespace

void DrawRedBlueWovenBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        DrawWeave(p, panel, QColor(210, 30, 30), QColor(30, 60, 200), QColor(20, 10, 40));
    });
}

void DrawRedWovenBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        DrawWeave(p, panel, QColor(215, 35, 30), QColor(160, 10, 20), QColor(60, 0, 0));
    });
}

void DrawLatticeBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        p.fillRect(panel, QColor(20, 50, 160));
        const qreal step = 10;
        // Green diamonds in the openings of the lattice.
        p.setBrush(QColor(30, 150, 60));
        // Both loops run one step past the far edges, so the last row and column are not left
        // bare.
        for (qreal y = panel.top(); y < panel.bottom() + step; y += step) {
            for (qreal x = panel.left(); x < panel.right() + step; x += step) {
                const QPointF c(x + step / 2, y);
                QPolygonF diamond{c + QPointF(0, -3), c + QPointF(3, 0), c + QPointF(0, 3),
                                  c + QPointF(-3, 0)};
                p.drawPolygon(diamond);
            }
        }
        // Yellow bars crossing diagonally both ways.
        p.setPen(QPen(QColor(250, 215, 40), 1.6));
        // The bars run at 45 degrees, so they shift sideways by the panel's height on the way
        // down. Starting that far to the left and ending that far to the right lets bars that
        // begin outside the panel still cross its lower corners.
        for (qreal k = -panel.height(); k < panel.width() + panel.height(); k += step) {
            p.drawLine(QPointF(panel.left() + k, panel.top()),
                       QPointF(panel.left() + k - panel.height(), panel.bottom()));
            p.drawLine(QPointF(panel.left() + k, panel.top()),
                       QPointF(panel.left() + k + panel.height(), panel.bottom()));
        }
        p.setPen(QPen(QColor(250, 215, 40), 1.2));
        // The green brush of the diamonds is still set here; left on, it would fill the frame and
        // cover the lattice.
        p.setBrush(Qt::NoBrush);
        p.drawRect(panel.adjusted(1.5, 1.5, -1.5, -1.5));
    });
}

void DrawDiamondCheckBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        p.fillRect(panel, Qt::white);
        p.setBrush(QColor(205, 20, 30));
        const qreal w = 9;
        const qreal h = 11;
        for (int row = -1; row * h / 2 < panel.height() + h; ++row) {
            for (int column = -1; column * w < panel.width() + w; ++column) {
                const QPointF c = panel.topLeft()
                    + QPointF(column * w + (row % 2 != 0 ? w / 2 : 0), row * h / 2);
                QPolygonF diamond{c + QPointF(0, -h / 2), c + QPointF(w / 2, 0),
                                  c + QPointF(0, h / 2), c + QPointF(-w / 2, 0)};
                // Only even rows are painted, so the centres lie 9 apart across and 11 down. The
                // diamonds then touch at their tips, and the white left between them forms
                // diamonds of the same size.
                if ((row + 8) % 2 == 0)
                    p.drawPolygon(diamond);
            }
        }
    });
}

void DrawEmptyPlace(QPainter& painter)
{
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 3, 3);
    // A pen would add an outline to each dot and make it larger than one unit.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(112, 112, 112));
    // Odd rows shift by half the spacing of 4: even rows run from x 4 to 64, odd ones from 6 to
    // 66.
    for (int row = 0; row < 22; ++row) {
        for (int column = 0; column < 16; ++column) {
            const qreal x = 4 + column * 4 + (row % 2 != 0 ? 2 : 0);
            const qreal y = 4 + row * 4;
            if (x < 68)
                painter.drawRect(QRectF(x, y, 1, 1));
        }
    }
}

void DrawRingMarker(QPainter& painter)
{
    DrawDarkGreenCard(painter);
    painter.setBrush(Qt::NoBrush);
    // The same circle is drawn twice, first 11 wide and then 7, which leaves a darker rim of 2 on
    // each side of the bright ring.
    painter.setPen(QPen(QColor(0, 110, 30), 11));
    painter.drawEllipse(QPointF(35.5, 48), 22, 22);
    painter.setPen(QPen(QColor(60, 255, 60), 7));
    painter.drawEllipse(QPointF(35.5, 48), 22, 22);
}

void DrawCrossMarker(QPainter& painter)
{
    DrawDarkGreenCard(painter);
    const QPointF c(35.5, 48);
    // Both strokes of the wide dark colour come before either bright one. Finishing one arm at a
    // time would let the second arm's dark edge cut across the first arm's bright middle.
    for (const auto& [width, colour] : {std::pair{11.0, QColor(110, 0, 0)},
                                        std::pair{7.0, QColor(235, 20, 20)}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c + QPointF(-21, -21), c + QPointF(21, 21));
        painter.drawLine(c + QPointF(21, -21), c + QPointF(-21, 21));
    }
}
