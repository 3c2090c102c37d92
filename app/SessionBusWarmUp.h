// Connects to the session bus on a thread of its own while the main thread builds the window:
// the window's first control needs the bus for the screen-reader bridge, and where no session
// bus runs, the first connection tries to start one, a fork of the whole program. Qt's bus
// connections take calls from any thread and lock themselves, so a control that needs the
// bus before the thread is done waits for it.
#pragma once

#include <memory>

class QThread;

class SessionBusWarmUp {
public:
    // Needs the application object.
    SessionBusWarmUp();
    // Waits for the thread: it must be done before the application goes.
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::unique_ptr<QThread> thread_;
};
