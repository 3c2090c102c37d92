// Quintaro's logo: a bold Q with a five-pointed star in its bowl (quint: five).
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Draws the logo centred in `box`, as large as fits.
void DrawQuintaroLogo(QPainter& painter, const QRectF& box, const QColor& fill,
                      const QColor& outline, const QColor& star);
