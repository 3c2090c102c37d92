/*
 * Holds the shapes and the image steps that the pictures share. PaintTransparent makes a drawing
 * with alpha, and FlattenOnKey can turn such a drawing into an opaque one on a key colour. The
 * helpers that draw on a caller's painter save and restore its state, so they can be called in any
 * order.
 */
#include "Drawing.h"

#include <QtMath>

QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 == 0 ? outerRadius : innerRadius;
        // Corners alternate between the two radii in steps of half a tip: 36 degrees for five
        // points. The start at -90 degrees is straight up because y grows downwards.
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const QPointF tip = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            path.moveTo(tip);
        else
            path.lineTo(tip);
    }
    path.closeSubpath();
    return path;
}

void DrawStarRing(QPainter& painter, QPointF centre, qreal ringRadius, int count,
                  qreal starRadius, const QColor& colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const qreal angle = -M_PI / 2 + i * 2 * M_PI / count;
        const QPointF at = centre + QPointF(ringRadius * qCos(angle), ringRadius * qSin(angle));
        painter.drawPath(StarPath(at, starRadius, starRadius * 0.42));
    }
    painter.restore();
}

void PaintBack(QPainter& painter,
               const std::function<void(QPainter&, const QRectF& panel)>& picture)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The edge is centred half a unit inside the card, so its pen covers 0 to 71 and 0 to 96
    // exactly.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 70, 95), 3, 3);

    const QRectF panel(4, 4, 63, 88);
    QPainterPath clip;
    clip.addRoundedRect(panel, 1.5, 1.5);
    // The clip is set after the frame is drawn and keeps the picture off the margin of 4 on every
    // side.
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    picture(painter, panel);
    painter.restore();
}

QImage FlattenOnKey(const QImage& drawing, const QColor& key)
{
    QImage result(drawing.size(), QImage::Format_RGB32);
    // The unpremultiplied format gives edge pixels their full colour back. A half-covered red
    // stored as 128 becomes 255 again, instead of a dark fringe.
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = source.pixel(x, y);
            // Alpha 128 keeps the pixel and 127 gives the key. The top byte is set to opaque, as
            // the RGB32 format expects.
            result.setPixel(x, y, qAlpha(pixel) >= 128 ? (pixel | 0xff000000u) : key.rgb());
        }
    }
    return result;
}

QImage PaintTransparent(QSize size, int scale, const std::function<void(QPainter&)>& paint)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

void DrawCardBox(QPainter& painter, const QRectF& box, const QColor& body,
                 const QColor& panel, const QColor& outline)
{
    // Designed on a 16 x 16 grid.
    painter.save();
    painter.translate(box.topLeft());
    // The pen scales with the grid: in a 32 x 32 box the outline is 2 wide.
    painter.scale(box.width() / 16, box.height() / 16);
    const QPen edge(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(edge);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 1.5, 7, 6));
    painter.drawRect(QRectF(6.5, 0.5, 7, 6));
    painter.setBrush(body);
    // The box front starts at 5.5 and hides the lower ends of the cards, which reach 7.5 and 6.5.
    painter.drawRect(QRectF(1.5, 5.5, 13, 10));
    painter.setBrush(panel);
    painter.drawRect(QRectF(4.5, 8.5, 7, 4));
    painter.restore();
}
