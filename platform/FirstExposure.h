// Calls a function once a window has been exposed and has painted, or when Fire() is called
// first; then it is gone.
#pragma once

#include <QObject>

#include <functional>

class QWindow;

class FirstExposure : public QObject {
    Q_OBJECT

public:
    // Goes with `window`, or once it has fired.
    FirstExposure(QWindow* window, std::function<void()> then);
    void Fire();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> then_;
};
