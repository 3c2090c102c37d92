// Driving the program on a real X display the way a player does, through xdotool.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// Set by the scripts that start a window manager beside the private display.
inline bool WindowManagerRuns() { return qEnvironmentVariableIsSet("QNTARO_WINDOW_MANAGER"); }

inline void Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    QVERIFY(xdotool.waitForFinished(10000));
    QCOMPARE(xdotool.exitCode(), 0);
    QTest::qWait(30); // let the program take in what the X server sent
}

inline void MoveMouseTo(QPoint global)
{
    Xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
}

// Shows the window and waits until it is on view with the keyboard focus. With no window
// manager the X server leaves the focus on whatever lies under the pointer; the window gets
// it as a window manager would give it.
inline void ShowWithFocus(QWidget& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!WindowManagerRuns())
        Xdotool({"windowfocus", QString::number(window.winId())});
    QVERIFY(QTest::qWaitForWindowActive(&window));
}
