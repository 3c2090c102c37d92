/*
 * Draws five card backs as vector figures. Each public function hands PaintBack a callable that
 * takes a painter and the panel rectangle, fills the panel with a gradient and then lays the
 * figure over it. Shapes are painted from back to front, so the order of the calls decides what
 * covers what. The figures sit at fixed card coordinates near the middle of the 71-wide card,
 * while the grounds follow the panel. Pen and brush carry over from one shape to the next until
 * they are set again.
 */
#include "BackFigures.h"

#include "Drawing.h"
#include "QuintaroLogo.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace {

// A small ace lying in the hand's fan: white card, an A and a suit sign.
void DrawSmallAce(QPainter& p, QPointF pivot, qreal angle, const QString& suit, QColor ink)
{
    // The saved state undoes the translation and rotation, so the next ace starts again from card
    // coordinates.
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    p.setPen(QPen(QColor(40, 40, 40), 0.6));
    p.setBrush(Qt::white);
    // The card lies from 30 to 7 units above the origin, so turning it about the pivot swings it
    // sideways as well as tilting it. That is what spreads the fan.
    p.drawRoundedRect(QRectF(-8, -30, 16, 23), 1.5, 1.5);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(6);
    p.setFont(font);
    // Text takes the pen's colour, so the grey outline pen has to be replaced before the letter is
    // drawn.
    p.setPen(ink);
    p.drawText(QRectF(-7.5, -30, 6, 7), Qt::AlignCenter, "A");
    font.setPixelSize(10);
    // The painter keeps its own copy of the font, so the new size counts only once the font is set
    // again.
    p.setFont(font);
    p.drawText(QRectF(-6, -26, 12, 14), Qt::AlignCenter, suit);
    p.restore();
}

} // namespace

void DrawLogoBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        // Beyond 48 units from the centre the gradient keeps its last colour, so the far corners
        // are still filled.
        QRadialGradient blue(panel.center(), 48);
        blue.setColorAt(0, QColor(40, 90, 220));
        blue.setColorAt(1, QColor(5, 20, 100));
        p.fillRect(panel, blue);
        p.setPen(QPen(QColor(250, 210, 40), 0.8));
        // Without a brush the rounded frame is only a line and leaves the gradient inside it
        // visible.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(panel.adjusted(2, 2, -2, -2), 1.5, 1.5);
        DrawStarRing(p, panel.center(), 24, 12, 3.6, QColor(255, 215, 0));
        // Stepping back 15 from the centre both ways puts the 30 x 30 square exactly in the middle
        // of the panel.
        DrawQuintaroLogo(p, QRectF(panel.center() - QPointF(15, 15), QSizeF(30, 30)),
                         QColor(255, 215, 0), QColor(90, 40, 0), QColor(220, 20, 30));
    });
}

void DrawRobotBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        QLinearGradient blue(panel.topLeft(), panel.bottomLeft());
        blue.setColorAt(0, QColor(60, 130, 230));
        blue.setColorAt(1, QColor(20, 50, 150));
        p.fillRect(panel, blue);

        const QColor red(215, 30, 30);
        const QColor metal(190, 190, 200);
        const QPen outline(QColor(60, 0, 0), 0.8);
        // Antenna, legs and arms come before the body and head. The legs start at y 66 and the
        // body ends at 67, and the arms reach one unit under its sides, so the body hides the
        // joints.
        p.setPen(outline);
        // Antenna.
        p.drawLine(QPointF(35.5, 14), QPointF(35.5, 19));
        p.setBrush(QColor(255, 220, 40));
        p.drawEllipse(QPointF(35.5, 12.5), 2, 2);
        // Legs and feet.
        p.setBrush(metal);
        p.drawRect(QRectF(27, 66, 5, 14));
        p.drawRect(QRectF(39, 66, 5, 14));
        p.setBrush(red);
        p.drawRoundedRect(QRectF(23, 79, 11, 6), 2, 2);
        p.drawRoundedRect(QRectF(37, 79, 11, 6), 2, 2);
        // Arms with claw hands.
        p.setBrush(metal);
        p.drawRect(QRectF(14, 42, 7, 4));
        p.drawRect(QRectF(50, 42, 7, 4));
        p.drawRect(QRectF(13, 44, 4, 14));
        p.drawRect(QRectF(54, 44, 4, 14));
        p.setBrush(red);
        p.drawEllipse(QPointF(15, 60), 3.5, 3);
        p.drawEllipse(QPointF(56, 60), 3.5, 3);
        // Body with a panel of dials and lights.
        QLinearGradient shine(QPointF(20, 0), QPointF(51, 0));
        // The gradient is fixed in card coordinates from x 20 to 51, not to one shape. Body and
        // head both use it, so their highlight falls on the same vertical line, near x 31.
        shine.setColorAt(0, red.darker(130));
        shine.setColorAt(0.35, red.lighter(130));
        shine.setColorAt(1, red.darker(140));
        p.setBrush(shine);
        p.drawRoundedRect(QRectF(20, 38, 31, 29), 3, 3);
        p.setBrush(QColor(40, 40, 50));
        p.drawRoundedRect(QRectF(25, 43, 21, 14), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 255, 80));
        p.drawEllipse(QPointF(29, 47), 1.6, 1.6);
        p.setBrush(QColor(255, 230, 40));
        p.drawEllipse(QPointF(35.5, 47), 1.6, 1.6);
        p.setBrush(QColor(80, 200, 255));
        p.drawEllipse(QPointF(42, 47), 1.6, 1.6);
        p.setPen(QPen(QColor(200, 200, 200), 0.8));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(28, 51.5 + i * 1.8), QPointF(43, 51.5 + i * 1.8));
        // Neck and head.
        p.setPen(outline);
        p.setBrush(metal);
        // The neck overlaps the body's top by one unit, and the head, drawn next, covers the
        // neck's upper end.
        p.drawRect(QRectF(32, 34, 7, 5));
        p.setBrush(shine);
        p.drawRoundedRect(QRectF(24, 19, 23, 16), 3, 3);
        p.setBrush(QColor(255, 240, 120));
        p.drawEllipse(QPointF(30.5, 25.5), 3, 3);
        p.drawEllipse(QPointF(40.5, 25.5), 3, 3);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(30.5, 25.5), 1.3, 1.3);
        p.drawEllipse(QPointF(40.5, 25.5), 1.3, 1.3);
        p.setBrush(QColor(40, 40, 50));
        p.drawRect(QRectF(29, 30.5, 13, 2));
        p.setBrush(metal);
        // The teeth start at x 30, 33, 36 and 39, and the last ends at 40.5, inside the mouth,
        // which ends at 42. They have no outline because the pupils left the pen off.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(30 + i * 3, 30.5, 1.5, 2));
        // Ear bolts.
        p.setPen(outline);
        p.setBrush(metal);
        // The bolts touch the head without overlapping it: the left one ends at x 24, where the
        // head begins, and the right one starts at 47, where it ends.
        p.drawRect(QRectF(21.5, 24, 2.5, 5));
        p.drawRect(QRectF(47, 24, 2.5, 5));
    });
}

void DrawRoseBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        QRadialGradient green(panel.center(), 50);
        green.setColorAt(0, QColor(20, 90, 40));
        green.setColorAt(1, QColor(0, 40, 15));
        p.fillRect(panel, green);

        // Stem and leaves.
        p.setPen(QPen(QColor(60, 150, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath stem;
        stem.moveTo(35.5, 44);
        stem.cubicTo(33, 58, 39, 72, 35, 90);
        p.drawPath(stem);
        // Draws one leaf along the x axis from its own origin, then turns it about the point where
        // it meets the stem. Positive angles turn clockwise, so -30 points up to the right and 200
        // points left and slightly up. Restoring the painter also brings back the stem's pen and
        // brush.
        auto leaf = [&](QPointF at, qreal angle) {
            p.save();
            p.translate(at);
            p.rotate(angle);
            QPainterPath shape;
            shape.moveTo(0, 0);
            shape.quadTo(6, -5, 13, 0);
            shape.quadTo(6, 5, 0, 0);
            p.setPen(QPen(QColor(20, 80, 20), 0.6));
            p.setBrush(QColor(70, 170, 60));
            p.drawPath(shape);
            p.drawLine(QPointF(0, 0), QPointF(12, 0));
            p.restore();
        };
        leaf(QPointF(35, 60), -30);
        leaf(QPointF(36, 70), 200);
        leaf(QPointF(36.5, 80), -20);

        // The bloom: a cup of outer petals and a spiral of inner ones.
        const QPointF centre(35.5, 33);
        const QPen petalEdge(QColor(110, 0, 10), 0.7);
        p.setPen(petalEdge);
        QRadialGradient red(centre, 16);
        red.setColorAt(0, QColor(230, 40, 50));
        red.setColorAt(1, QColor(160, 0, 20));
        p.setBrush(red);
        // Five petals 72 degrees apart make the full circle. Each ellipse is centred 9 above the
        // origin with a half-height of 9, so all of them meet at the bloom's centre.
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(centre);
            p.rotate(i * 72 + 18);
            p.drawEllipse(QPointF(0, -9), 8.5, 9);
            p.restore();
        }
        // This disc hides the point where the petals meet and is the ground for the spiral.
        p.setBrush(QColor(210, 20, 35));
        p.drawEllipse(centre, 9.5, 9);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(110, 0, 10), 0.9, Qt::SolidLine, Qt::RoundCap));
        QPainterPath spiral;
        // The angle reaches 16.8 radians, a little over two and a half turns, while the radius
        // grows from 0.6 to 8.4. The line therefore stays within the disc, whose radii are 9.5 and
        // 9.
        for (int i = 0; i <= 60; ++i) {
            const qreal angle = i * 0.28;
            const qreal radius = 0.6 + i * 0.13;
            const QPointF at = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
            if (i == 0)
                spiral.moveTo(at);
            else
                spiral.lineTo(at);
        }
        p.drawPath(spiral);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 150, 110));
        p.drawEllipse(centre + QPointF(-3, -3), 2.5, 1.5);
    });
}

void DrawShellBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        // A many-coloured ground, like a sunset over the sea.
        QConicalGradient colours(panel.center(), 90);
        // The first and last colours are equal, so no seam shows where the sweep closes on itself.
        const QColor bands[] = {QColor(230, 40, 90), QColor(250, 150, 30), QColor(250, 230, 60),
                                QColor(60, 190, 90), QColor(40, 150, 220), QColor(130, 60, 200),
                                QColor(230, 40, 90)};
        for (int i = 0; i < 7; ++i)
            colours.setColorAt(i / 6.0, bands[i]);
        p.fillRect(panel, colours);
        // A thin white veil softens the ground before the shell is drawn on it.
        p.fillRect(panel, QColor(255, 255, 255, 50));

        // A spiral shell: whorls growing as they turn outward, each whorl cut into ridges
        // that alternate between pearl and tan.
        const QPointF centre(37, 47);
        const qreal growth = 0.12;
        // A logarithmic spiral: each full turn multiplies the radius by about 2.1, from 1.1 at the
        // start to about 22 after four turns.
        auto along = [&](qreal angle) {
            const qreal radius = 1.1 * qExp(growth * angle);
            return centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        };
        const qreal step = M_PI / 9;
        int ridge = 0;
        p.setPen(QPen(QColor(100, 50, 20), 0.5));
        // Each segment lies between the spiral and the same spiral one turn earlier, so the loop
        // starts at a full turn to keep the inner angle from going below zero. Steps of 20 degrees
        // over three turns give 54 ridges; stopping half a step early keeps rounding from adding
        // another.
        for (qreal angle = 2 * M_PI; angle < 8 * M_PI - step / 2; angle += step, ++ridge) {
            const QPolygonF segment{along(angle), along(angle + step),
                                    along(angle + step - 2 * M_PI), along(angle - 2 * M_PI)};
            // Grows from 0 to 49 and is subtracted from the colours, so the ridges darken outward;
            // the smallest component stays at 46, within QColor's range.
            const int light = int(50 * (angle - 2 * M_PI) / (6 * M_PI));
            p.setBrush(ridge % 2 == 0 ? QColor(255, 235 - light, 205 - light)
                                      : QColor(215 - light, 150 - light, 95 - light));
            p.drawPolygon(segment);
        }
        // The outer edge of the last whorl, closed by the lip of the opening.
        QPainterPath edge;
        edge.moveTo(along(0));
        // Quarter steps of 5 degrees make the outline smoother than the ridges, and the 0.01 lets
        // the end point in despite rounding.
        for (qreal angle = 0; angle <= 8 * M_PI + 0.01; angle += step / 4)
            edge.lineTo(along(angle));
        edge.lineTo(along(6 * M_PI));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 45, 15), 1.2));
        p.drawPath(edge);
    });
}

void DrawHandBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        QRadialGradient yellow(panel.center(), 50);
        yellow.setColorAt(0, QColor(255, 240, 110));
        yellow.setColorAt(1, QColor(240, 190, 20));
        p.fillRect(panel, yellow);

        // A fan of four aces.
        const QPointF pivot(35.5, 62);
        // The angles are 24 degrees apart and even about the vertical. Each ace covers part of the
        // one to its left.
        DrawSmallAce(p, pivot, -36, QString(QChar(0x2660)), Qt::black);
        DrawSmallAce(p, pivot, -12, QString(QChar(0x2665)), QColor(210, 0, 0));
        DrawSmallAce(p, pivot, 12, QString(QChar(0x2663)), Qt::black);
        DrawSmallAce(p, pivot, 36, QString(QChar(0x2666)), QColor(210, 0, 0));

        // The hand: a thumb over the cards and fingers behind.
        const QColor skin(250, 205, 160);
        const QPen skinEdge(QColor(150, 90, 50), 0.7);
        p.setPen(skinEdge);
        p.setBrush(skin);
        // The palm covers the pivot and is painted after the aces, so the cards seem to be held in
        // it.
        p.drawRoundedRect(QRectF(27, 56, 19, 16), 6, 6);
        QPainterPath thumb;
        thumb.moveTo(28, 62);
        thumb.cubicTo(26, 54, 30, 48, 34, 46);
        thumb.cubicTo(37, 46, 38, 49, 35, 52);
        thumb.cubicTo(33, 55, 34, 60, 33, 63);
        thumb.closeSubpath();
        p.drawPath(thumb);
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(38 + i * 3, 60), QPointF(38 + i * 3, 66));

        // The sleeve, striped red and white, coming in from the bottom.
        QPainterPath sleeve;
        sleeve.moveTo(25, 70);
        sleeve.lineTo(48, 70);
        sleeve.lineTo(54, panel.bottom());
        sleeve.lineTo(19, panel.bottom());
        sleeve.closeSubpath();
        p.save();
        // The clip cuts the full-width stripes to the sleeve's slanted sides. It must be gone
        // before the outline is drawn, or the outer half of that line would be lost.
        p.setClipPath(sleeve);
        p.fillRect(panel, Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 20, 40));
        for (qreal y = 70; y < panel.bottom(); y += 6)
            p.drawRect(QRectF(panel.left(), y, panel.width(), 3));
        p.restore();
        p.setPen(QPen(QColor(90, 0, 10), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sleeve);
        // The cuff spans y 68 to 72 and hides the overlap of the palm, which ends at 72, and the
        // sleeve, which starts at 70.
        p.setBrush(QColor(40, 60, 160));
        p.drawRoundedRect(QRectF(24, 68, 25, 4), 1.5, 1.5);
    });
}
