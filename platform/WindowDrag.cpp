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
    QWindow* native = window_->windowHandle();
    if (native && native->startSystemMove()) {
        lastMode_ = Mode::System;
        return;
    }
    // No window manager, or one that refuses the move: the press has given `handle` the
    // mouse, so its moves carry the window until the button comes up.
    lastMode_ = Mode::FollowMouse;
    handle_ = handle;
    pressGlobal_ = press.globalPosition().toPoint();
    windowAtPress_ = window_->pos();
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
