#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// An allowance for a title bar and the borders keeps the frame on the screen too.
const QSize FrameAllowance(8, 32);
} // namespace

QSize FittedWindowSize(QSize wanted, QRect room)
{
    return wanted.boundedTo(room.size() - FrameAllowance);
}

void PlaceWindowBeside(QWidget& window, QRect table)
{
    const QScreen* screen = QGuiApplication::screenAt(table.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    window.resize(FittedWindowSize(window.sizeHint(), room));
    const QSize size = window.size() + FrameAllowance; // the frame's
    const int gap = 8;
    int x = room.center().x() - size.width() / 2;
    if (table.right() + gap + size.width() <= room.right())
        x = table.right() + gap;
    else if (table.left() - gap - size.width() >= room.left())
        x = table.left() - gap - size.width();
    const int lowestTop = std::max(room.top(), room.bottom() - size.height());
    const int y = std::clamp(table.top(), room.top(), lowestTop);
    window.move(std::max(room.left(), x), y);
}
