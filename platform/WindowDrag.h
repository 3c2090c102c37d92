// Moves a window that has no caption bar by a control that stands in for one.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMouseEvent;
class QWidget;

class WindowDrag : public QObject {
    Q_OBJECT

public:
    enum class Mode { None, System, FollowMouse };

    explicit WindowDrag(QWidget* window);

    // Moves the window for a left-button press on `handle` as the mouse moves; other
    // buttons do nothing. The window system's own move is used where it offers one;
    // otherwise the window follows the mouse's travel until the button is released.
    void Start(QWidget* handle, const QMouseEvent& press);

    // How the last drag was done (None: never started, or not by the left button).
    Mode LastMode() const { return lastMode_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Stop();

    QWidget* window_;
    QPointer<QWidget> handle_;
    QPoint pressGlobal_;
    QPoint windowAtPress_;
    Mode moving_ = Mode::None;
    Mode lastMode_ = Mode::None;
};
