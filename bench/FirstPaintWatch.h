// Watches an X display for the top-level windows that programs open on it: when the server
// mapped each and when its first picture reached it. A window is open for the player once it
// is both: a mapped window that its program has not drawn yet shows nothing of it. Qt windows
// have no background that the server would paint, so the first damage to a window is its
// program's first drawing.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

class FirstPaintWatch {
public:
    using Clock = std::chrono::steady_clock;
    struct Opened {
        Clock::time_point mapped;
        Clock::time_point painted;
    };

    // Connects to the display of $DISPLAY and starts watching on a thread of its own.
    FirstPaintWatch();
    ~FirstPaintWatch();
    FirstPaintWatch(const FirstPaintWatch&) = delete;
    FirstPaintWatch& operator=(const FirstPaintWatch&) = delete;

    // Empty when watching, else why it cannot.
    const std::string& Error() const { return error_; }

    // When the first top-level window of process `pid` mapped since `since` was mapped and
    // painted, if it has been both (the server hands a closed window's number on). The windows are looked up only here, so that the watch asks nothing of the
    // display while the measured program starts.
    std::optional<Opened> WindowOf(pid_t pid, Clock::time_point since);

private:
    struct Event {
        Clock::time_point when;
        bool painted; // else mapped
        xcb_window_t window;
    };

    void Watch();
    pid_t ProcessOf(xcb_window_t window);

    xcb_connection_t* watching_ = nullptr; // read by the thread only, once started
    xcb_connection_t* asking_ = nullptr;   // the lookups'
    xcb_atom_t pidAtom_ = XCB_NONE;
    std::string error_;
    std::mutex eventsLock_;
    std::vector<Event> events_;
    std::thread thread_;
};
