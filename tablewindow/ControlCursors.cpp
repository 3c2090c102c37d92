#include "ControlCursors.h"

#include "TableCursors.h"
#include "platform/CursorTable.h"
#include "platform/FirstExposure.h"

#include <QWidget>

ControlCursors::ControlCursors(QWidget* window) : QObject(window), window_(window)
{
    // The pointers are made once the first frame is on the screen.
    FirstExposure::AfterShown(window, [this] { Load(); });
}

ControlCursors::~ControlCursors() = default;

void ControlCursors::Set(QWidget* control, int cursorIndex)
{
    control->setProperty(IndexProperty, cursorIndex);
    if (cursors_)
        control->setCursor(cursors_->Cursor(cursorIndex));
}

const CursorTable& ControlCursors::Cursors()
{
    Load();
    return *cursors_;
}

void ControlCursors::Load()
{
    if (cursors_)
        return;
    cursors_ = MakeTableCursors();
    QList<QWidget*> controls = window_->findChildren<QWidget*>();
    controls.prepend(window_);
    for (QWidget* control : controls) {
        const QVariant index = control->property(IndexProperty);
        if (index.isValid())
            control->setCursor(cursors_->Cursor(index.toInt()));
    }
}
