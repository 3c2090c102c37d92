/*
 * Two event filters work in turn to delay a function until a window has painted. A widget not yet
 * shown has no native window to watch, so one filter waits for its show event and then hands the
 * function to the other, which waits for the window's exposure.
 */
#include "FirstExposure.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Waits for a widget to be shown, then for the first frame of its native window.
class FirstShow : public QObject {
public:
    FirstShow(QWidget* widget, std::function<void()> then)
        : QObject(widget), widget_(widget), then_(std::move(then))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Show && widget_->windowHandle()) {
            widget_->removeEventFilter(this);
            new FirstExposure(widget_->windowHandle(), std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> then_;
};

} // namespace

FirstExposure::FirstExposure(QWindow* window, std::function<void()> then)
    : QObject(window), then_(std::move(then))
{
    window->installEventFilter(this);
}

void FirstExposure::AfterShown(QWidget* widget, std::function<void()> then)
{
    new FirstShow(widget, std::move(then));
}

void FirstExposure::Fire()
{
    // Several exposures may each have queued a call, so the function is taken out before it runs
    // and a repeat finds nothing.
    if (then_)
        std::exchange(then_, nullptr)();
    deleteLater();
}

bool FirstExposure::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the window does; queuing lets the window paint first.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
        QMetaObject::invokeMethod(this, &FirstExposure::Fire, Qt::QueuedConnection);
    return false;
}
