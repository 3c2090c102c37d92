#include "WindowPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {

constexpr QSize TableSize(402, 302);
constexpr QSize BarSize(380, 20);
constexpr QPoint BarPosition(11, 11);
// Where the minimize and close buttons sit on the bar, in bar coordinates.
constexpr QRect MinimizeWell(340, 1, 18, 18);
constexpr QRect CloseWell(360, 1, 18, 18);

const QColor Highlight(255, 255, 255, 150);
const QColor Shadow(0, 0, 0, 150);

// A frame one pixel wide: light on the top and left, dark on the bottom and right when
// raised, the other way round when sunken.
void DrawBevel(QPainter& p, const QRect& r, bool raised)
{
    const QColor topLeft = raised ? Highlight : Shadow;
    const QColor bottomRight = raised ? Shadow : Highlight;
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), bottomRight);
}

// A box pressed into the felt: darker inside, with a sunken edge.
void DrawSunkenBox(QPainter& p, const QRect& r)
{
    p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 70));
    DrawBevel(p, r, false);
}

void DrawGreenWell(QPainter& p, const QRect& r)
{
    QLinearGradient felt(r.topLeft(), r.bottomLeft());
    felt.setColorAt(0, QColor(0, 80, 30));
    felt.setColorAt(1, QColor(0, 120, 45));
    p.fillRect(r, felt);
    DrawBevel(p, r, false);
}

void DrawFelt(QImage& table)
{
    QPainter p(&table);
    QRadialGradient light(QPointF(201, 140), 260);
    light.setColorAt(0, QColor(20, 135, 55));
    light.setColorAt(1, QColor(5, 85, 35));
    p.fillRect(table.rect(), light);
    p.end();
    // A fine grain, always the same, so the felt looks woven rather than painted.
    QRandomGenerator grain(20240);
    for (int y = 0; y < table.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(table.scanLine(y));
        for (int x = 0; x < table.width(); ++x) {
            const int d = grain.bounded(-7, 8);
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + d / 2, 255), qBound(0, qGreen(c) + d, 255),
                           qBound(0, qBlue(c) + d / 2, 255));
        }
    }
}

void DrawFrame(QPainter& p)
{
    // A raised rim six pixels wide with a dark outer line, then a groove inside it.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const QRect ring(i, i, TableSize.width() - 2 * i, TableSize.height() - 2 * i);
        const int lift = 60 - i * 10;
        QColor light(0, 0, 0);
        light.setRgb(qBound(0, 40 + lift, 255), qBound(0, 150 + lift, 255), qBound(0, 70 + lift / 2, 255));
        const QColor dark(0, qMax(40, 90 - i * 6), 25);
        p.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), light);
        p.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), light);
        p.fillRect(QRect(ring.left() + 1, ring.bottom(), ring.width() - 1, 1), dark);
        p.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 1), dark);
    }
    p.setPen(QColor(0, 30, 10));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, TableSize.width() - 1, TableSize.height() - 1));
    DrawBevel(p, QRect(6, 6, TableSize.width() - 12, TableSize.height() - 12), false);
}

void DrawSizeGrip(QPainter& p, QPoint bottomRight)
{
    for (int i = 0; i < 3; ++i) {
        const int d = 3 + i * 3;
        p.setPen(Highlight);
        p.drawLine(bottomRight + QPoint(-d, 0), bottomRight + QPoint(0, -d));
        p.setPen(Shadow);
        p.drawLine(bottomRight + QPoint(-d + 1, 0), bottomRight + QPoint(0, -d + 1));
    }
}

} // namespace

QImage DrawTitleBar(bool active)
{
    QImage bar(BarSize, QImage::Format_RGB32);
    QPainter p(&bar);
    QLinearGradient shade(QPointF(0, 0), QPointF(BarSize.width(), 0));
    const QColor end = active ? QColor(0, 0, 110) : QColor(70, 70, 70);
    const QColor middle = active ? QColor(40, 120, 255) : QColor(185, 185, 185);
    shade.setColorAt(0, end);
    shade.setColorAt(0.5, middle);
    shade.setColorAt(1, end);
    p.fillRect(bar.rect(), shade);
    // A gloss over the upper half.
    p.fillRect(QRect(0, 1, BarSize.width(), 8), QColor(255, 255, 255, 40));
    DrawBevel(p, bar.rect(), true);
    DrawGreenWell(p, MinimizeWell);
    DrawGreenWell(p, CloseWell);
    return bar;
}

QImage DrawTableBackground()
{
    QImage table(TableSize, QImage::Format_RGB32);
    DrawFelt(table);
    QPainter p(&table);
    DrawFrame(p);

    // The blue strip, under the title bar picture, looks like the active bar.
    p.drawImage(BarPosition, DrawTitleBar(true));
    DrawBevel(p, QRect(BarPosition - QPoint(1, 1), BarSize + QSize(2, 2)), false);

    DrawSunkenBox(p, QRect(145, 145, 56, 26));  // under the payout
    DrawSunkenBox(p, QRect(144, 173, 89, 25));  // under the cash
    DrawSunkenBox(p, QRect(11, 270, 295, 25));  // under the status line
    DrawSunkenBox(p, QRect(308, 270, 83, 25));  // under the bet button and bet
    DrawSizeGrip(p, QPoint(389, 293));
    return table;
}
