/*
 * Draws the logo as one filled letter with a star over it, scaled to the shorter side of the box.
 */
#include "QuintaroLogo.h"

#include "Drawing.h"

#include <QPainterPath>

void DrawQuintaroLogo(QPainter& painter, const QRectF& box, const QColor& fill,
                      const QColor& outline, const QColor& star)
{
    // Designed on a 100 x 100 grid.
    const qreal side = qMin(box.width(), box.height());
    painter.save();
    // In a 40 x 26 box the side is 26: the grid starts 7 from the left edge and one grid unit is
    // 0.26.
    painter.translate(box.center() - QPointF(side / 2, side / 2));
    painter.scale(side / 100, side / 100);

    QPainterPath ring;
    ring.addEllipse(QPointF(47, 46), 40, 40);
    QPainterPath hole;
    hole.addEllipse(QPointF(47, 46), 27, 27);
    QPainterPath tail;
    tail.moveTo(56, 68);
    tail.lineTo(70, 60);
    tail.lineTo(96, 92);
    tail.lineTo(80, 97);
    tail.closeSubpath();
    // Joined into one path, so that the outline runs around the ring and the tail without crossing
    // where they meet.
    const QPainterPath letter = ring.subtracted(hole).united(tail);

    painter.setPen(QPen(outline, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(letter);
    painter.setPen(QPen(outline, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(star);
    painter.drawPath(StarPath(QPointF(47, 48), 21, 9));
    painter.restore();
}
