// The common form of every card picture: 71 x 96 pixels (at twice that size for screens
// at 200 % scaling), black at the twelve corner pixels that the mask cuts away.
#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;

// Paints a card picture at `scale` (1 or 2). `paint` draws in card coordinates
// (71 x 96 whatever the scale), so the 2x picture is drawn at its own resolution.
QImage PaintCard(int scale, const std::function<void(QPainter&)>& paint);

// Paints the twelve corner pixels (2 x 2 blocks at scale 2) black.
void BlackenCorners(QImage& card, int scale);

// The mask: white at the twelve corner pixels, black elsewhere.
QImage CardMask(int scale);
