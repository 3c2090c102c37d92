// Calls a function once a window's first frame is on the screen: once it has been exposed and
// has painted, or when Fire() is called first; then it is gone. What the first frame does not
// need (the pointers, the sound module) waits for it this way, so that the start does not.
#pragma once

#include <QObject>

#include <functional>

class QWidget;
class QWindow;

class FirstExposure : public QObject {
    Q_OBJECT

public:
    // Goes with `window`, or once it has fired.
    FirstExposure(QWindow* window, std::function<void()> then);
    // For a widget not shown yet, whose native window is made only then: `then` runs once
    // its first frame is on the screen after it is first shown.
    static void AfterShown(QWidget* widget, std::function<void()> then);
    void Fire();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> then_;
};
