/*
 * Builds the list of mouse pointers, each a transparent picture with a name and a hotspot. Most
 * are the gold arrow with a badge painted over its lower right, put together by ArrowWith; the
 * others start from the pointing hand. The hotspots repeat the coordinates of the arrow tip and
 * the fingertip, so moving either shape means changing its hotspot too. Badges inherit whatever
 * pen and brush the arrow left, and so set their own.
 */
#include "Cursors.h"

#include "Drawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

namespace {

constexpr QSize CursorSize(32, 32);
const QPen Ink(QColor(40, 25, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

// The gold arrow, its tip on pixel (0, 0).
void DrawGoldArrow(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(0.5, 0.5);
    arrow.lineTo(0.5, 19);
    arrow.lineTo(5, 14.8);
    arrow.lineTo(8.3, 22);
    arrow.lineTo(11.4, 20.6);
    arrow.lineTo(8.2, 13.6);
    arrow.lineTo(14.2, 13.6);
    arrow.closeSubpath();
    QLinearGradient gold(QPointF(0, 0), QPointF(12, 14));
    gold.setColorAt(0, QColor(255, 245, 150));
    gold.setColorAt(0.5, QColor(240, 190, 30));
    gold.setColorAt(1, QColor(180, 120, 0));
    p.setPen(Ink);
    p.setBrush(gold);
    p.drawPath(arrow);
}

// The pointing hand, the tip of its finger on pixel (4, 1).
void DrawPointingHand(QPainter& p)
{
    const QColor skin(255, 225, 190);
    p.setPen(Ink);
    p.setBrush(skin);
    QPainterPath hand;
    hand.moveTo(2.5, 14);
    hand.lineTo(2.5, 3);
    // The curve peaks at y 3 - 0.75 * 2.5, about 1.1, midway between x 2.5 and 6.5. That puts the
    // fingertip in pixel (4, 1), the hotspot given in DrawCursors.
    hand.cubicTo(2.5, 0.5, 6.5, 0.5, 6.5, 3);
    hand.lineTo(6.5, 10);
    // Three bent fingers follow, each 4 wide, from x 6.5 to 18.5. The two short lines drawn after
    // the outline start where these curves meet and part the fingers.
    hand.cubicTo(6.5, 8.5, 10.5, 8.5, 10.5, 10.5);
    hand.cubicTo(10.5, 9, 14.5, 9, 14.5, 11);
    hand.cubicTo(14.5, 10, 18.5, 10, 18.5, 12);
    hand.lineTo(18.5, 19);
    hand.cubicTo(18.5, 23, 16, 25.5, 13, 25.5);
    hand.lineTo(8, 25.5);
    hand.cubicTo(5, 25.5, 3.5, 23, 2, 20);
    hand.lineTo(-0.5, 15);
    hand.cubicTo(-1.5, 12.5, 1.5, 11.5, 2.5, 14);
    hand.closeSubpath();
    p.drawPath(hand);
    p.drawLine(QPointF(10.5, 10.5), QPointF(10.5, 15));
    p.drawLine(QPointF(14.5, 11), QPointF(14.5, 15));
    // A white cuff.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 25.5, 10, 4));
}

// The bar scales in width with the sign but is always 3 high. At radius 7 it is 9.1 wide, leaving
// red on both sides.
void DrawNoEntry(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.setBrush(QColor(220, 20, 20));
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(centre.x() - radius * 0.65, centre.y() - 1.5, radius * 1.3, 3));
}

void DrawInfoBadge(QPainter& p)
{
    // The gradient is centred up and to the left of the disc, which makes it look lit from there.
    // Beyond its radius of 9 the dark blue simply continues, which covers the far edge.
    QRadialGradient blue(QPointF(20, 19), 9);
    blue.setColorAt(0, QColor(90, 160, 255));
    blue.setColorAt(1, QColor(0, 50, 180));
    p.setPen(QPen(QColor(0, 20, 90), 1));
    p.setBrush(blue);
    p.drawEllipse(QPointF(22.5, 22.5), 7.5, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(22.5, 18), 1.5, 1.5);
    p.drawRect(QRectF(21.2, 20.5, 2.6, 7));
}

void DrawMinimizeBadge(QPainter& p)
{
    p.setPen(QPen(QColor(20, 20, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(15.5, 15.5, 14, 13));
    p.setBrush(QColor(40, 80, 200));
    p.drawRect(QRectF(15.5, 15.5, 14, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(18, 24, 8, 2.5));
}

void DrawMoveBadge(QPainter& p)
{
    const QPointF c(22.5, 22.5);
    QPainterPath arrows;
    // One upward arm is turned in steps of 90 degrees around the badge's centre. The translation
    // is set before the rotation so that the arm turns about its own foot.
    for (int i = 0; i < 4; ++i) {
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(i * 90);
        QPolygonF arm{{-1.3, 0}, {-1.3, -5}, {-3.5, -5}, {0, -9}, {3.5, -5}, {1.3, -5}, {1.3, 0}};
        QPainterPath one;
        one.addPolygon(turn.map(arm));
        one.closeSubpath();
        // Uniting the arms removes the edges between them, so the outline runs round the whole
        // cross and not through its middle.
        arrows = arrows.united(one);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrows);
}

void DrawTickedBox(QPainter& p)
{
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16.5, 16.5, 12, 12));
    p.setPen(QPen(QColor(0, 150, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The tick deliberately runs past the right and upper edges of the box, which end at 28.5 and
    // 16.5.
    p.drawPolyline(QPolygonF{{18.5, 22}, {21.5, 25.5}, {29.5, 15}});
}

void DrawExitBadge(QPainter& p)
{
    // A door frame, the door swung open, and a green arrow going out.
    p.setPen(QPen(QColor(40, 20, 0), 1));
    p.setBrush(QColor(40, 30, 20));
    p.drawRect(QRectF(14.5, 13.5, 9, 16));
    p.setBrush(QColor(170, 100, 40));
    // The door shares the frame's left edge as its hinge. Its free edge is drawn at 19.5 and
    // shifted down, which gives the impression of it opening towards the viewer.
    p.drawPolygon(QPolygonF{{14.5, 13.5}, {19.5, 15.5}, {19.5, 31}, {14.5, 29.5}});
    p.setPen(QPen(QColor(0, 60, 0), 1));
    p.setBrush(QColor(40, 200, 40));
    // The arrow is drawn last because it starts inside the doorway and crosses the frame's right
    // edge at 23.5.
    p.drawPolygon(QPolygonF{{21, 20}, {26, 20}, {26, 17}, {31, 22}, {26, 27}, {26, 24}, {21, 24}});
}

void DrawCoin(QPainter& p, QPointF centre, qreal radius)
{
    // The highlight is a third of the radius up and left of the centre. For radius 7.5 that is 2.5
    // each way, and the sign below is set at 11 pixels, 11.25 rounded.
    QRadialGradient gold(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    gold.setColorAt(0, QColor(255, 245, 160));
    gold.setColorAt(0.6, QColor(240, 190, 30));
    gold.setColorAt(1, QColor(170, 110, 0));
    p.setPen(QPen(QColor(90, 55, 0), 1));
    p.setBrush(gold);
    p.drawEllipse(centre, radius, radius);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(qRound(radius * 1.5));
    p.setFont(font);
    p.setPen(QColor(120, 70, 0));
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
               Qt::AlignCenter, "$");
}

// The card is drawn around the origin, so the angle turns it about its centre, clockwise in
// degrees. The restore at the end lets several cards be placed one after another without their
// transforms adding up.
void DrawSmallCard(QPainter& p, QPointF centre, qreal angle, bool face)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(face ? QColor(Qt::white) : QColor(40, 70, 190));
    p.drawRoundedRect(QRectF(-4.5, -6.5, 9, 13), 1, 1);
    if (face) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 0, 0));
        // With equal inner and outer radii the star has no points: four tips give eight corners on
        // one circle, a small octagon.
        p.drawPath(StarPath(QPointF(0, 0), 3, 3, 4));
    }
    p.restore();
}

void DrawDealBadge(QPainter& p)
{
    // Two backs, slightly shifted, read as a pack, and the tilted open card comes last so that it
    // lies on top.
    DrawSmallCard(p, QPointF(19, 24), 0, false);
    DrawSmallCard(p, QPointF(20.5, 23), 0, false);
    DrawSmallCard(p, QPointF(26.5, 20), 25, true);
}

void DrawChangeBadge(QPainter& p)
{
    DrawSmallCard(p, QPointF(22.5, 23.5), 0, true);
    p.setPen(QPen(QColor(0, 130, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are sixteenths of a degree, counter-clockwise from three o'clock. The arcs cover 100
    // to 170 and 280 to 350 degrees of a circle of radius 8.5 around (22.5, 22.5). The first ends
    // near (14.1, 21), where its arrowhead begins, and the second is its half-turn.
    p.drawArc(QRectF(14, 14, 17, 17), 100 * 16, 70 * 16);
    p.drawArc(QRectF(14, 14, 17, 17), 280 * 16, 70 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 130, 0));
    p.drawPolygon(QPolygonF{{13, 21}, {18, 21}, {15.2, 24.5}});
    p.drawPolygon(QPolygonF{{27, 25}, {32, 25}, {29.8, 21.5}});
}

// A null badge gives the plain arrow. The badge is a bare function pointer, so a lambda passed
// here must not capture anything.
DrawnCursor ArrowWith(const QString& name, void (*badge)(QPainter&))
{
    return {name, PaintTransparent(CursorSize, 1, [badge](QPainter& p) {
                DrawGoldArrow(p);
                if (badge)
                    badge(p);
            }), QPoint(0, 0)};
}

} // namespace

std::vector<DrawnCursor> DrawCursors()
{
    return {
        ArrowWith("PNORMAL", nullptr),
        {"PHAND", PaintTransparent(CursorSize, 1, DrawPointingHand), QPoint(4, 1)},
        ArrowWith("PINFO", DrawInfoBadge),
        ArrowWith("PMINIMIZE", DrawMinimizeBadge),
        ArrowWith("PMOVE", DrawMoveBadge),
        ArrowWith("POPTIONS", DrawTickedBox),
        ArrowWith("PEXIT", DrawExitBadge),
        {"PNOP", PaintTransparent(CursorSize, 1, [](QPainter& p) {
             // The sign covers part of the hand, so it comes second. Its outline reaches 23.5 + 7
             // + 0.5 = 31, just inside the 32 pixels.
             DrawPointingHand(p);
             DrawNoEntry(p, QPointF(23.5, 23.5), 7);
         }), QPoint(4, 1)},
        ArrowWith("PBET", [](QPainter& p) { DrawCoin(p, QPointF(22.5, 22.5), 7.5); }),
        ArrowWith("PDEAL", DrawDealBadge),
        ArrowWith("PCHANGE", DrawChangeBadge),
    };
}
