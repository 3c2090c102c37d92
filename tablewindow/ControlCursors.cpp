#include "ControlCursors.h"

#include "TableCursors.h"
#include "platform/CursorTable.h"
#include "platform/FirstExposure.h"

#include <QEvent>
#include <QWidget>

ControlCursors::ControlCursors(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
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

bool ControlCursors::eventFilter(QObject* watched, QEvent* event)
{
    // Shown: the pointers are made once the first frame is on the screen.
    if (watched == window_ && event->type() == QEvent::Show && !cursors_ && !awaited_
        && window_->windowHandle()) {
        awaited_ = true;
        new FirstExposure(window_->windowHandle(), [this] { Load(); });
    }
    return QObject::eventFilter(watched, event);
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
