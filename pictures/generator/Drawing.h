// Small drawing helpers shared by the pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <functional>

// A star with `points` tips, the first pointing straight up.
QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points = 5);

// `count` five-pointed stars evenly spaced on a circle, the first at the top.
void DrawStarRing(QPainter& painter, QPointF centre, qreal ringRadius, int count,
                  qreal starRadius, const QColor& colour);

// A card back: the black edge, a white margin, and `picture` clipped to the inner panel.
void PaintBack(QPainter& painter,
               const std::function<void(QPainter&, const QRectF& panel)>& picture);

// Puts an antialiased drawing with alpha onto a key colour that the program treats as
// transparent. Edge pixels become either fully the drawing or fully the key, so no
// half-key fringe shows once the key is cut away.
QImage FlattenOnKey(const QImage& drawing, const QColor& key);

// The drawing of `paint` on a transparent image of `size`, `scale` device pixels per unit.
QImage PaintTransparent(QSize size, int scale, const std::function<void(QPainter&)>& paint);

// A box of playing cards seen from the front: cards standing out of its top and a panel
// on its face. Drawn into `box`; used by the icon and the option button.
void DrawCardBox(QPainter& painter, const QRectF& box, const QColor& body,
                 const QColor& panel, const QColor& outline);
