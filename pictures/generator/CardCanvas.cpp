/*
 * Paints a card on an opaque image, then blackens its corners, and builds the matching mask. Both
 * use one table of corner pixels, so the picture is black exactly where the mask is white.
 */
#include "CardCanvas.h"

#include <array>

namespace {

// Three pixels in each corner, where the table shows through the card's rounded corner.
constexpr std::array<QPoint, 12> cornerPixels{{
    {0, 0}, {1, 0}, {0, 1},
    {69, 0}, {70, 0}, {70, 1},
    {0, 94}, {0, 95}, {1, 95},
    {70, 94}, {69, 95}, {70, 95},
}};

// Each table entry becomes a block of scale x scale: at scale 2, (69, 0) covers x 138 and 139.
void FillCorners(QImage& image, int scale, QColor colour)
{
    QPainter painter(&image);
    for (const QPoint& pixel : cornerPixels)
        painter.fillRect(pixel.x() * scale, pixel.y() * scale, scale, scale, colour);
}

} // namespace

QImage PaintCard(int scale, const std::function<void(QPainter&)>& paint)
{
    QImage card(CardWidth * scale, CardHeight * scale, QImage::Format_RGB32);
    card.fill(Qt::black);
    {
        // This painter must end before BlackenCorners opens another on the same image.
        QPainter painter(&card);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        paint(painter);
    }
    BlackenCorners(card, scale);
    return card;
}

void BlackenCorners(QImage& card, int scale)
{
    FillCorners(card, scale, Qt::black);
}

QImage CardMask(int scale)
{
    QImage mask(CardWidth * scale, CardHeight * scale, QImage::Format_RGB32);
    mask.fill(Qt::black);
    FillCorners(mask, scale, Qt::white);
    return mask;
}
