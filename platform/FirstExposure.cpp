#include "FirstExposure.h"

#include <QEvent>
#include <QWindow>

#include <utility>

FirstExposure::FirstExposure(QWindow* window, std::function<void()> then)
    : QObject(window), then_(std::move(then))
{
    window->installEventFilter(this);
}

void FirstExposure::Fire()
{
    if (then_)
        std::exchange(then_, nullptr)();
    deleteLater();
}

bool FirstExposure::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
        QMetaObject::invokeMethod(this, &FirstExposure::Fire, Qt::QueuedConnection);
    return false;
}
