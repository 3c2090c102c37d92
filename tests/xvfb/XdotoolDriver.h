// Driving the program on a real X display the way a player does, through xdotool.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QStringList>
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
