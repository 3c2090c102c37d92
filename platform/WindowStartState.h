// The state a top-level window asks to start in when the window system takes it up.
#pragma once

class QWidget;

// Makes the window's next showing from hidden come up normal, not minimized.
//
// On X11, Qt marks the window's start-up hint (WM_HINTS initial_state) iconic when it asks
// the window manager for a minimize, and leaves it so when the window manager restores the
// window. A window manager that takes the window up afresh after it was hidden, as Openbox
// does, would then map it iconified again. Does nothing on other platforms, and nothing
// while the window has no native window yet.
void ForgetMinimizedStart(QWidget& window);
