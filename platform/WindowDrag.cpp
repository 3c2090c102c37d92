#include "WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget* window) : QObject(window), window_(window) {}

void WindowDrag::Start(QWidget* handle, const QMouseEvent& press)
{
    if (press.button() != Qt::LeftButton)
        return;
    Stop();
    // The press has given `handle` the mouse: its moves carry the window until the button
    // comes up. The move itself starts with the first of them, so that a plain click does
    // not leave a window manager waiting for a release that has already happened.
    handle_ = handle;
    pressGlobal_ = press.globalPosition().toPoint();
    windowAtPress_ = window_->pos();
    moving_ = Mode::None;
    handle->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != handle_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!(move->buttons() & Qt::LeftButton)) {
            Stop();
            break;
        }
        if (moving_ == Mode::None) {
            // The window system moves the window from here on (from the pointer's place
            // now, a mouse step after the press) and has the mouse up to the release.
            QWindow* native = window_->windowHandle();
            moving_ = native && native->startSystemMove() ? Mode::System : Mode::FollowMouse;
            lastMode_ = moving_;
            if (moving_ == Mode::System) {
                Stop();
                return true;
            }
        }
        // No window manager, or one that refuses the move: follow the mouse's travel.
        window_->move(windowAtPress_ + move->globalPosition().toPoint() - pressGlobal_);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowDrag::Stop()
{
    if (handle_)
        handle_->removeEventFilter(this);
    handle_ = nullptr;
}
