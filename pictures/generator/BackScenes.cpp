/*
 * Paints the card backs that show a scene, each handed as a lambda to PaintBack, which draws the
 * frame, clips to the inner panel and starts the lambda with no pen. Inside a lambda the order of
 * calls is the depth: background first, then each thing over what lies behind it. The helpers
 * above the public functions draw single motifs at given positions in card coordinates. Those that
 * move or turn the painter restore its transform, but several leave their own pen and brush set,
 * so code that follows them must choose its own colours.
 */
#include "BackScenes.h"

#include "Drawing.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

namespace {

// A clownfish facing right, centred at `at`, `length` long.
void DrawClownfish(QPainter& p, QPointF at, qreal length, bool facingLeft = false)
{
    // The fish is designed 30 units long around the origin, so length 30 draws it at scale 1 and
    // length 26 at about 0.87, outlines included. A negative x scale mirrors it to face left. The
    // translation must come first, or the mirror would also flip the position.
    p.save();
    p.translate(at);
    p.scale((facingLeft ? -1 : 1) * length / 30, length / 30);
    const QPen outline(QColor(30, 10, 0), 0.8);
    const QColor orange(255, 120, 0);

    // Tail and fins are drawn before the body, which then covers their roots. The fin curves are
    // open paths: the fill closes them by itself, while the missing base line of the outline falls
    // inside the body.
    QPainterPath tail;
    tail.moveTo(-11, 0);
    tail.cubicTo(-15, -3, -17, -7, -18, -7);
    tail.cubicTo(-16, -2, -16, 2, -18, 7);
    tail.cubicTo(-17, 7, -15, 3, -11, 0);
    QPainterPath fins;
    fins.moveTo(-6, -6);
    fins.cubicTo(-3, -11, 4, -11, 6, -6);
    fins.moveTo(-4, 6);
    fins.cubicTo(-2, 10, 2, 10, 3, 6);
    p.setPen(outline);
    p.setBrush(orange);
    p.drawPath(tail);
    p.drawPath(fins);

    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 13, 7.5);
    p.drawPath(body);
    // The three white bands, edged in black, clipped to the body.
    p.save();
    // setClipPath replaces the panel clip of PaintBack instead of narrowing it, so here only the
    // body limits the painting. The inner save and restore bring the panel clip back before the
    // eye is drawn.
    p.setClipPath(body);
    p.setPen(QPen(Qt::black, 0.9));
    p.setBrush(Qt::white);
    // Each band reaches 9 up and down while the body reaches only 7.5, so the clip trims the ends
    // to the curve of the body.
    for (const qreal x : {-9.0, -1.5, 6.5})
        p.drawEllipse(QPointF(x, 0), 2, 9);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(9.5, -1.8), 1.5, 1.5);
    // The glint sits up and forward of the pupil's centre. It is mirrored along with the fish.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, -2.2), 0.5, 0.5);
    p.restore();
}

// The radii repeat in threes, 1.2, 1.7, 2.2 and then 1.2 again, because a size above 2 starts
// over. The order of the points therefore decides which bubble is large. The pen and the
// translucent brush stay set afterwards.
void DrawBubbles(QPainter& p, std::initializer_list<QPointF> bubbles)
{
    p.setPen(QPen(QColor(220, 240, 255), 0.7));
    p.setBrush(QColor(255, 255, 255, 60));
    qreal size = 1.2;
    for (const QPointF& at : bubbles) {
        p.drawEllipse(at, size, size);
        size = size > 2 ? 1.2 : size + 0.5;
    }
}

void DrawSeaweed(QPainter& p, qreal x, qreal bottom, qreal height, const QColor& colour)
{
    // No brush is used because drawPath would otherwise fill the area between the curve and its
    // chord.
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath weed;
    weed.moveTo(x, bottom);
    // The control points lie 4 to the left at a third of the height and 4 to the right at two
    // thirds, which gives an S shape. With x 12, bottom 92 and height 24 they are (8, 84) and (16,
    // 76), and the tip is (12, 68).
    weed.cubicTo(x - 4, bottom - height / 3, x + 4, bottom - 2 * height / 3, x, bottom - height);
    p.drawPath(weed);
}

// One oak leaf pointing up, centred at the origin, about 20 long.
QPainterPath OakLeaf()
{
    QPainterPath leaf;
    leaf.moveTo(0, 11);
    // The ends of the right-hand lobes from the base upwards. The loop below climbs through them,
    // the tip is rounded over x 0, and the second loop walks the same table backwards with x
    // negated to come down the left side.
    const qreal lobes[][2] = {{4, 7}, {6, 3}, {5, -1}, {6, -5}, {3, -10}};
    for (const auto& lobe : lobes)
        leaf.quadTo(lobe[0] + 3, lobe[1] + 2, lobe[0], lobe[1]);
    // The control offsets differ between the two sides, so the leaf is not an exact mirror image.
    // The first right-hand lobe bends through (7, 9) to (4, 7), and the first one on the left
    // bends through (-1.5, -12.5) to (-3, -10).
    leaf.quadTo(2, -12, 0, -12);
    for (int i = 4; i >= 0; --i)
        leaf.quadTo(-lobes[i][0] + 1.5, lobes[i][1] - 2.5, -lobes[i][0], lobes[i][1]);
    leaf.quadTo(-3, 9, 0, 11);
    return leaf;
}

// Translating before rotating turns the leaf about its own centre. The angle is in degrees,
// clockwise on the card because y grows downwards.
void DrawLeaf(QPainter& p, QPointF at, qreal angle, const QColor& colour)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(QPen(colour.darker(170), 0.7));
    p.setBrush(colour);
    p.drawPath(OakLeaf());
    p.setPen(QPen(colour.darker(170), 0.6));
    // The vein starts at y 13, two units below the leaf's base at 11, so its end shows as a short
    // stalk.
    p.drawLine(QPointF(0, 13), QPointF(0, -9));
    p.restore();
}

void DrawAcorn(QPainter& p, QPointF at, qreal angle)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(QPen(QColor(70, 35, 10), 0.6));
    p.setBrush(QColor(200, 130, 40));
    p.drawEllipse(QPointF(0, 2), 3.2, 4.3);
    p.setBrush(QColor(120, 75, 30));
    // The cup covers the top of the nut, so it is drawn after it. Angles are in sixteenths of a
    // degree, counter-clockwise from three o'clock, so 0 to 180 * 16 is the upper half of the
    // ellipse, with its flat edge at y -0.2.
    p.drawChord(QRectF(-3.8, -3.2, 7.6, 6), 0, 180 * 16);
    p.setPen(QPen(QColor(70, 35, 10), 1));
    p.drawLine(QPointF(0, -3), QPointF(0.8, -5));
    p.restore();
}

// Scatters the same leaves and acorns for both leaf backs, which differ only in the background
// they paint first. Positions are written in card coordinates: taking away (4, 4) cancels the
// corner of the panel, so the leaf at (14, 14) lands at (14, 14) on the card.
void DrawLeavesAndAcorns(QPainter& p, const QRectF& panel)
{
    const QColor autumn[] = {QColor(210, 150, 20), QColor(190, 70, 20), QColor(120, 160, 30)};
    struct Leaf { qreal x, y, angle; int colour; };
    // The last number of each entry is an index into autumn, so it must stay between 0 and 2.
    const Leaf leaves[] = {
        {14, 14, -30, 0}, {40, 12, 40, 1}, {60, 24, -70, 2}, {24, 36, 100, 1},
        {50, 46, 20, 0},  {14, 60, 60, 2}, {38, 68, -40, 1}, {60, 76, 150, 0},
        {20, 86, -110, 0}, {47, 90, 80, 2}};
    for (const Leaf& leaf : leaves)
        DrawLeaf(p, panel.topLeft() + QPointF(leaf.x, leaf.y) - QPointF(4, 4), leaf.angle,
                 autumn[leaf.colour]);
    const QPointF acorns[] = {{30, 22}, {58, 52}, {28, 52}, {52, 64}, {33, 84}, {9, 38}};
    // Each acorn is turned 37 degrees further than the one before: -20, 17, 54, 91, 128, 165.
    // Inserting one in the middle of the list turns all that follow.
    qreal angle = -20;
    for (const QPointF& at : acorns) {
        DrawAcorn(p, panel.topLeft() + at - QPointF(4, 4), angle);
        angle += 37;
    }
}

// The lines are 3 apart, so a staff is 12 high. With top 12 they lie at 12, 15, 18, 21 and 24, and
// a note head at 18 sits on the middle line while one at 16.5 sits in a space.
void DrawFiveLineStaff(QPainter& p, qreal left, qreal right, qreal top)
{
    p.setPen(QPen(QColor(60, 40, 20), 0.6));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(left, top + i * 3), QPointF(right, top + i * 3));
}

// The tilt applies to the head alone: the transform is restored before the stem, which must stay
// upright. An upward stem starts at the right of the head and ends 9 above its centre, so a head
// at (22, 21) has its stem top at (23.7, 12). A downward stem mirrors this on the left.
void DrawNote(QPainter& p, QPointF head, bool stemUp = true)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 10));
    p.save();
    p.translate(head);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 1.9, 1.35);
    p.restore();
    p.setPen(QPen(QColor(30, 20, 10), 0.6));
    if (stemUp)
        p.drawLine(head + QPointF(1.7, -0.3), head + QPointF(1.7, -9));
    else
        p.drawLine(head + QPointF(-1.7, 0.3), head + QPointF(-1.7, 9));
}

} // namespace

void DrawBeachBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        // The sky gradient ends at the horizon, y 56, although the fill covers the whole panel.
        // The sea and the sand paint over the rest.
        QLinearGradient sky(panel.topLeft(), QPointF(panel.left(), 56));
        sky.setColorAt(0, QColor(40, 120, 230));
        sky.setColorAt(1, QColor(170, 220, 255));
        p.fillRect(panel, sky);

        // The sun with its glow.
        QRadialGradient glow(QPointF(52, 20), 14);
        glow.setColorAt(0, QColor(255, 250, 180));
        glow.setColorAt(0.45, QColor(255, 220, 40));
        // The disc is opaque out to 0.45 of the radius, about 6.3 units, and then fades to nothing
        // at 14. The ellipse has the same radius as the gradient, so no rim shows.
        glow.setColorAt(0.6, QColor(255, 200, 40, 120));
        glow.setColorAt(1, QColor(255, 200, 40, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(52, 20), 14, 14);

        // A small cloud.
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(QPointF(15, 18), 6, 3);
        p.drawEllipse(QPointF(20, 16), 5, 3.5);
        p.drawEllipse(QPointF(24, 18.5), 5, 2.5);

        // The sea, then the sand.
        QLinearGradient sea(QPointF(0, 56), QPointF(0, 68));
        sea.setColorAt(0, QColor(0, 90, 170));
        sea.setColorAt(1, QColor(40, 170, 200));
        // The sea runs down to y 70, the lowest point the upper edge of the sand reaches, so no
        // sky shows between them.
        p.fillRect(QRectF(panel.left(), 56, panel.width(), 14), sea);
        p.setPen(QPen(QColor(255, 255, 255, 160), 0.7));
        p.drawLine(QPointF(8, 60), QPointF(20, 60));
        p.drawLine(QPointF(40, 63), QPointF(56, 63));
        // The wave lines left a white pen, which would outline the sand.
        p.setPen(Qt::NoPen);
        QPainterPath sand;
        sand.moveTo(panel.left(), 70);
        sand.cubicTo(25, 64, 45, 70, panel.right(), 66);
        sand.lineTo(panel.bottomRight());
        sand.lineTo(panel.bottomLeft());
        sand.closeSubpath();
        QLinearGradient sandShade(QPointF(0, 66), QPointF(0, 92));
        sandShade.setColorAt(0, QColor(250, 225, 150));
        sandShade.setColorAt(1, QColor(220, 180, 100));
        p.setBrush(sandShade);
        p.drawPath(sand);

        // The palm: a leaning trunk of rings, fronds and coconuts.
        QPainterPath trunk;
        trunk.moveTo(20, 88);
        trunk.cubicTo(18, 70, 22, 50, 33, 36);
        trunk.lineTo(36, 38);
        trunk.cubicTo(27, 52, 24, 70, 27, 88);
        trunk.closeSubpath();
        p.setBrush(QColor(130, 85, 40));
        p.setPen(QPen(QColor(80, 50, 20), 0.6));
        p.drawPath(trunk);
        for (int i = 0; i < 8; ++i) {
            const qreal t = i / 8.0;
            // The trunk path starts up the left edge, which takes a little under half of its
            // length. Fractions up to 7/8 * 0.45, about 0.39, therefore stay on that edge.
            // Changing the order of the path's points would move the rings.
            const QPointF a = trunk.pointAtPercent(t * 0.45);
            // The rings shorten with the trunk: 6.5 across at the base, where it is 7 wide, and
            // about 3.4 at the last ring.
            const QPointF b = a + QPointF(6.5 - 3.5 * t, 0.5 + 2 * t);
            p.drawLine(a, b);
        }
        const QPointF crown(34.5, 36);
        const QColor fronds(30, 140, 40);
        p.setPen(QPen(fronds.darker(160), 0.6));
        p.setBrush(fronds);
        // Each row holds the tip of a frond and then the point it bends towards. Going out 3 above
        // the bend and back 3 below it makes a blade: the first row runs from the crown through
        // (20, 23) to (14, 38) and returns through (20, 29).
        const qreal ends[][4] = {
            {14, 38, 20, 26}, {12, 30, 22, 24}, {22, 22, 30, 24}, {48, 22, 40, 24},
            {58, 32, 48, 26}, {56, 44, 50, 32}, {22, 46, 24, 36}};
        for (const auto& end : ends) {
            QPainterPath frond;
            frond.moveTo(crown);
            frond.quadTo(QPointF(end[2], end[3] - 3), QPointF(end[0], end[1]));
            frond.quadTo(QPointF(end[2], end[3] + 3), crown);
            p.drawPath(frond);
        }
        // The coconuts come last so that they lie over the fronds and the top of the trunk.
        p.setBrush(QColor(90, 55, 20));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(33, 38.5), 2, 2);
        p.drawEllipse(QPointF(36.5, 39), 2, 2);
    });
}

void DrawThreeFishBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        QLinearGradient water(panel.topLeft(), panel.bottomLeft());
        water.setColorAt(0, QColor(30, 90, 200));
        water.setColorAt(1, QColor(5, 25, 90));
        p.fillRect(panel, water);
        // The weeds are rooted at y 92, the lower edge of the panel, and come before the fish so
        // that they stay behind them.
        DrawSeaweed(p, 12, 92, 24, QColor(40, 150, 80));
        DrawSeaweed(p, 58, 92, 18, QColor(40, 130, 70));
        DrawClownfish(p, QPointF(40, 22), 30);
        DrawClownfish(p, QPointF(30, 50), 30, true);
        DrawClownfish(p, QPointF(42, 76), 30);
        DrawBubbles(p, {{60, 14}, {57, 9}, {14, 40}, {11, 34}, {59, 60}});
    });
}

void DrawFourFishBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        QLinearGradient water(panel.topLeft(), panel.bottomLeft());
        water.setColorAt(0, QColor(150, 215, 250));
        water.setColorAt(1, QColor(70, 160, 225));
        p.fillRect(panel, water);
        // Light falling through the water.
        p.setBrush(QColor(255, 255, 255, 45));
        // Each shaft spans the full height of the panel, from 4 to 92, and leans left on the way
        // down. The brush is mostly transparent, so the water's shading still shows, and the fish
        // are drawn over the light.
        p.drawPolygon(QPolygonF{{20, 4}, {30, 4}, {18, 92}, {8, 92}});
        p.drawPolygon(QPolygonF{{46, 4}, {52, 4}, {44, 92}, {38, 92}});
        DrawClownfish(p, QPointF(24, 18), 26);
        DrawClownfish(p, QPointF(48, 38), 26, true);
        DrawClownfish(p, QPointF(23, 60), 26);
        DrawClownfish(p, QPointF(47, 81), 26, true);
        DrawBubbles(p, {{58, 14}, {60, 8}, {12, 40}, {62, 62}, {10, 80}});
    });
}

void DrawMusicBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        p.fillRect(panel, QColor(250, 240, 205));

        // Two staves of notes above the keyboard.
        DrawFiveLineStaff(p, panel.left() + 3, panel.right() - 3, 12);
        DrawFiveLineStaff(p, panel.left() + 3, panel.right() - 3, 32);
        QFont clef("DejaVu Sans");
        // A pixel size is measured in the painter's units, so the glyph grows with the scale of
        // the card like everything else.
        clef.setPixelSize(17);
        p.setFont(clef);
        p.setPen(QColor(30, 20, 10));
        p.drawText(QPointF(6, 27), QString(QChar(0x266B)));
        DrawNote(p, QPointF(22, 21));
        DrawNote(p, QPointF(30, 18));
        DrawNote(p, QPointF(38, 16.5));
        DrawNote(p, QPointF(46, 13.5), false);
        DrawNote(p, QPointF(56, 18));
        p.drawText(QPointF(6, 47), QString(QChar(0x266A)));
        DrawNote(p, QPointF(20, 38));
        DrawNote(p, QPointF(27, 36.5));
        DrawNote(p, QPointF(36, 42));
        DrawNote(p, QPointF(44, 39));
        DrawNote(p, QPointF(52, 33.5), false);
        DrawNote(p, QPointF(60, 36.5));
        // Beams over the last notes of the first staff.
        p.setPen(QPen(QColor(30, 20, 10), 1.2));
        // This beam joins the stem tops of the heads at (22, 21) and (30, 18), which are (23.7,
        // 12) and (31.7, 9). If either note moves, the beam must move too.
        p.drawLine(QPointF(23.7, 12), QPointF(31.7, 9));
        p.drawLine(QPointF(36.7, 29.5), QPointF(45.7, 30));

        // The keyboard: white keys, then the black keys in groups of two and three.
        const qreal top = 54;
        // The panel is 63 wide, so nine keys of 7 fill it exactly.
        const qreal keyWidth = 63.0 / 9;
        p.setPen(QPen(QColor(60, 60, 60), 0.6));
        for (int i = 0; i < 9; ++i) {
            QLinearGradient ivory(QPointF(0, top), QPointF(0, panel.bottom()));
            ivory.setColorAt(0, QColor(235, 235, 235));
            ivory.setColorAt(1, Qt::white);
            p.setBrush(ivory);
            p.drawRect(QRectF(panel.left() + i * keyWidth, top, keyWidth, panel.bottom() - top));
        }
        p.setBrush(QColor(20, 20, 20));
        // Each number is the white key to the left of a black one. Leaving out 2 and 6 makes the
        // groups. A black key is 0.6 of a white key wide and centred on the boundary: for 0 it
        // runs from 8.9 to 13.1 around x 11.
        for (const int i : {0, 1, 3, 4, 5, 7}) {
            const qreal x = panel.left() + (i + 1) * keyWidth - keyWidth * 0.3;
            p.drawRect(QRectF(x, top, keyWidth * 0.6, 21));
        }
        // Drawn last, this line covers the upper outlines of both rows of keys.
        p.setPen(QPen(QColor(120, 20, 20), 2));
        p.drawLine(QPointF(panel.left(), top), QPointF(panel.right(), top));
    });
}

void DrawCastleBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        QLinearGradient night(panel.topLeft(), panel.bottomLeft());
        night.setColorAt(0, QColor(5, 5, 40));
        // Below the stop at 0.7, about y 65.6, the gradient keeps its last colour.
        night.setColorAt(0.7, QColor(30, 40, 110));
        p.fillRect(panel, night);

        // Stars and a crescent moon.
        p.setBrush(QColor(255, 255, 210));
        const QPointF stars[] = {{9, 9}, {20, 15}, {31, 8}, {44, 17}, {62, 10}, {12, 27},
                                 {27, 27}, {60, 31}, {8, 42}, {40, 30}, {52, 6}};
        qreal size = 1.4;
        for (const QPointF& at : stars) {
            p.drawPath(StarPath(at, size, size * 0.4));
            // The outer radii run 1.4, 1.8, 2.2 and then repeat 1.3, 1.7, 2.1, so neighbours in
            // the list differ in size.
            size = size > 2 ? 1.3 : size + 0.4;
        }
        QPainterPath moon;
        moon.addEllipse(QPointF(54, 20), 6, 6);
        QPainterPath bite;
        bite.addEllipse(QPointF(57, 18), 5.5, 5.5);
        p.setBrush(QColor(255, 240, 160));
        // The crescent is cut out as a shape because the sky behind it is a gradient, which a disc
        // in a single colour would not match.
        p.drawPath(moon.subtracted(bite));

        // The hill.
        QPainterPath hill;
        hill.moveTo(panel.left(), 76);
        hill.cubicTo(20, 62, 50, 62, panel.right(), 74);
        hill.lineTo(panel.bottomRight());
        hill.lineTo(panel.bottomLeft());
        hill.closeSubpath();
        p.setBrush(QColor(15, 70, 30));
        p.drawPath(hill);

        // The castle: a keep between two towers, all with battlements.
        const QColor stone(110, 110, 140);
        p.setPen(QPen(QColor(40, 40, 60), 0.6));
        p.setBrush(stone);
        // Teeth and gaps have equal width, and a wall begins and ends with a tooth, hence 2 *
        // teeth - 1 parts. For the keep, 27 / 9 gives 3, with teeth at 22, 28, 34, 40 and 46, the
        // last ending at 49. The pen and brush are those set at the time of the call.
        auto battlements = [&](qreal left, qreal top, qreal width, int teeth) {
            const qreal tooth = width / (2 * teeth - 1);
            for (int i = 0; i < teeth; ++i)
                p.drawRect(QRectF(left + 2 * i * tooth, top - 2.5, tooth, 2.5));
        };
        p.drawRect(QRectF(22, 44, 27, 24));
        battlements(22, 44, 27, 5);
        // The towers overlap the keep by one unit on each side and are drawn after it, so their
        // walls hide its edges.
        p.drawRect(QRectF(12, 36, 11, 32));
        battlements(12, 36, 11, 3);
        p.drawRect(QRectF(48, 36, 11, 32));
        battlements(48, 36, 11, 3);
        // Pointed roofs with pennants.
        p.setBrush(QColor(170, 30, 40));
        // The eaves lie at 33.5, the top of the 2.5 high teeth on a tower that starts at 36, and
        // stand out one unit on both sides.
        p.drawPolygon(QPolygonF{{11, 33.5}, {17.5, 22}, {24, 33.5}});
        p.drawPolygon(QPolygonF{{47, 33.5}, {53.5, 22}, {60, 33.5}});
        p.setPen(QPen(QColor(40, 40, 60), 0.6));
        p.drawLine(QPointF(17.5, 22), QPointF(17.5, 17));
        p.drawLine(QPointF(53.5, 22), QPointF(53.5, 17));
        p.setBrush(QColor(250, 210, 40));
        p.drawPolygon(QPolygonF{{17.5, 17}, {21.5, 18.3}, {17.5, 19.6}});
        p.drawPolygon(QPolygonF{{53.5, 17}, {57.5, 18.3}, {53.5, 19.6}});
        // Lit windows and the gate.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 60));
        for (const QRectF& window : {QRectF(16.5, 42, 2, 4), QRectF(52.5, 42, 2, 4),
                                     QRectF(28, 49, 2, 4), QRectF(41, 49, 2, 4),
                                     QRectF(16.5, 52, 2, 4), QRectF(52.5, 52, 2, 4)})
            p.drawRect(window);
        p.setBrush(QColor(40, 25, 15));
        QPainterPath gate;
        gate.moveTo(31.5, 68);
        gate.lineTo(31.5, 61);
        // The arc starts at 180 degrees, exactly where the line before it ended, and sweeps
        // clockwise over the top to (39.5, 61). A different rectangle would make arcTo add a
        // joining line.
        gate.arcTo(QRectF(31.5, 57, 8, 8), 180, -180);
        gate.lineTo(39.5, 68);
        gate.closeSubpath();
        p.drawPath(gate);
    });
}

void DrawLeavesOnBlackBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        p.fillRect(panel, QColor(10, 10, 10));
        DrawLeavesAndAcorns(p, panel);
    });
}

void DrawLeavesOnBlueBack(QPainter& painter)
{
    PaintBack(painter, [](QPainter& p, const QRectF& panel) {
        QLinearGradient blue(panel.topLeft(), panel.bottomRight());
        blue.setColorAt(0, QColor(40, 80, 190));
        blue.setColorAt(1, QColor(15, 35, 120));
        p.fillRect(panel, blue);
        DrawLeavesAndAcorns(p, panel);
    });
}
