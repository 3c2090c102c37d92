#include "PictureLabel.h"

#include "platform/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace {

// A picture to a screen reader, as a label showing a pixmap is.
class PictureLabelAccessible : public QAccessibleWidget {
public:
    explicit PictureLabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::Graphic)
    {
    }
};

} // namespace

PictureLabel::PictureLabel(const QImage& picture, QWidget* parent)
    : QLabel(parent), picture_(picture)
{
    InstallAccessibleInterface<PictureLabel, PictureLabelAccessible>();
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), picture_, area);
}
