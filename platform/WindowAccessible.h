// To a screen reader, a window of the program is a frame named by its title: Qt makes a
// top-level widget a plain client area (a "filler"), which screen readers do not announce as
// a window. Installed per class with InstallAccessibleInterface.
#pragma once

#include <QAccessibleWidget>

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};
