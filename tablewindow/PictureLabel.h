// A label that draws its picture itself, straight from where the picture lies. A pixmap would
// keep a copy of a picture in any format but the screen's own; the table's background is kept
// packed in the program's pictures, and is drawn from there.
#pragma once

#include <QImage>
#include <QLabel>

class PictureLabel : public QLabel {
    Q_OBJECT

public:
    PictureLabel(const QImage& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
