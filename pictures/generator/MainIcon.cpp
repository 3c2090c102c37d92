/*
 * Paints the icon at the pixel size asked for. Below 32 a card box alone fills the square, while
 * larger sizes share one layout on a 32 x 32 grid, with the king card drawn after the box and so
 * in front of it.
 */
#include "MainIcon.h"

#include "Drawing.h"

#include <QFont>

namespace {

// A king card on a 32 x 32 grid, leaning against the box.
void DrawKingCard(QPainter& p)
{
    p.save();
    // The card is laid out around the origin, so this point is also the one it turns about.
    p.translate(22, 17);
    p.rotate(12);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-7, -12, 14, 22), 1.5, 1.5);
    // A crown over the K.
    p.setPen(QPen(QColor(120, 70, 0), 0.6));
    p.setBrush(QColor(250, 200, 20));
    p.drawPolygon(QPolygonF{{-4, -4}, {-4, -9}, {-2, -6.5}, {0, -10}, {2, -6.5}, {4, -9}, {4, -4}});
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QRectF(-6, -4, 12, 12), Qt::AlignCenter, "K");
    p.restore();
}

} // namespace

QImage DrawMainIcon(int size)
{
    if (size < 32) {
        return PaintTransparent(QSize(size, size), 1, [size](QPainter& p) {
            DrawCardBox(p, QRectF(0, 0, size, size), QColor(200, 20, 30), QColor(255, 215, 0),
                        Qt::black);
        });
    }
    return PaintTransparent(QSize(size, size), 1, [size](QPainter& p) {
        // At size 48, one grid unit becomes 1.5 pixels.
        p.scale(size / 32.0, size / 32.0);
        DrawCardBox(p, QRectF(0, 6, 24, 26), QColor(200, 20, 30), QColor(255, 215, 0), Qt::black);
        DrawKingCard(p);
    });
}
