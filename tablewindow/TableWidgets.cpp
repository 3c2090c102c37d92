#include "TableWidgets.h"

#include "TableLabel.h"
#include "pictures/PictureSet.h"
#include "platform/FlatButton.h"

#include <QLabel>

namespace TableWidgets {

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position,
                  QSize fixedSize, const QColor& colour, bool bold, Qt::Alignment alignment)
{
    auto* label = new TableLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    QFont font = parent->font();
    font.setBold(bold);
    label->setFont(font);
    SetTextColour(label, colour);
    label->move(position);
    if (fixedSize.isValid())
        label->resize(fixedSize);
    else
        label->adjustSize();
    return label;
}

QLabel* MakeImage(QWidget* parent, const QString& name, QRect geometry, const QImage& picture)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setGeometry(geometry);
    if (!picture.isNull())
        image->setPixmap(QPixmap::fromImage(picture));
    return image;
}

FlatButton* MakeButton(QWidget* parent, const QString& name, QRect geometry,
                       const QString& strip, const QString& hint)
{
    auto* button = new FlatButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    static_assert(PictureSet::GlyphCellCount == FlatButton::LookCount);
    button->SetGlyphCells(PictureSet::GlyphCells(strip));
    button->setToolTip(hint);
    return button;
}

} // namespace TableWidgets
