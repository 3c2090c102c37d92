// The eleven mouse pointers: 32 x 32 with transparency, each with its hotspot.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

struct DrawnCursor {
    QString name;
    QImage image;
    QPoint hotspot;
};

std::vector<DrawnCursor> DrawCursors();
