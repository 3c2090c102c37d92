// The 52 card faces, rendered from the Standard deck of kdegames-card-data-kf5.
#pragma once

#include <QImage>
#include <QString>
#include <QSvgRenderer>

class StandardDeckFaces {
public:
    explicit StandardDeckFaces(const QString& svgzPath);

    bool IsValid() const;
    // The face of card code 1..52 (hearts, diamonds, clubs, spades; ace to king each).
    QImage Face(int cardCode, int scale);

private:
    QSvgRenderer deck_;
};
