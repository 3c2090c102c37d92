// The table's controls as its window makes them: transparent labels in the table's font,
// pictures drawn unscaled, and flat buttons with their glyphs, each with its object name.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class FlatButton;
class QImage;
class QLabel;
class QWidget;

namespace TableWidgets {

inline const QColor Yellow(255, 255, 0);
inline const QColor Lime(0, 255, 0);
inline const QColor White(255, 255, 255);
inline const QColor Silver(192, 192, 192);

void SetTextColour(QLabel* label, const QColor& colour);
// A transparent text label. Without a size it sizes itself to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position,
                  QSize fixedSize, const QColor& colour, bool bold, Qt::Alignment alignment);
// A picture drawn unscaled at its top-left corner.
QLabel* MakeImage(QWidget* parent, const QString& name, QRect geometry, const QImage& picture);
FlatButton* MakeButton(QWidget* parent, const QString& name, QRect geometry,
                       const QString& strip, const QString& hint);

} // namespace TableWidgets
