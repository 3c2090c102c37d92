// The table's own title bar: a press on the bar or the title text drags the window (the second
// press of a double click as well, as a quick grab of the bar does), and its look follows the
// program's activity, blue and yellow while active, grey and silver while not.
#pragma once

#include <QObject>

class QLabel;
class QWidget;
class WindowDrag;

class TitleBar : public QObject {
public:
    // `bar` shows `activePicture`'s or `inactivePicture`'s picture; `title` is the text on it.
    TitleBar(QWidget* table, QLabel* bar, QLabel* title, const QLabel* activePicture,
             const QLabel* inactivePicture);

    const WindowDrag& Drag() const { return *drag_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowActive(bool active);

    QWidget* table_;
    QLabel* bar_;
    QLabel* title_;
    const QLabel* activePicture_;
    const QLabel* inactivePicture_;
    WindowDrag* drag_;
};
