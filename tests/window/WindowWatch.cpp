// Reports, for every top-level window that a program opens on the display, when the X server
// mapped it and when its first picture reached it, as
//   NANOSECONDS map WINDOW
//   NANOSECONDS paint WINDOW
// with the wall clock's nanoseconds (as `date +%s%N` gives them) taken when the report came.
// A window is open for the player once it is both mapped and painted: a mapped window that
// its program has not drawn yet shows nothing of it. Qt windows have no background that the
// server would paint, so the first damage to a window is its program's first drawing.
// Runs until killed; each line is written at once.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

long long WallClockNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void Report(const char* what, xcb_window_t window)
{
    std::printf("%lld %s 0x%x\n", WallClockNanoseconds(), what, window);
    std::fflush(stdout);
}

} // namespace

int main()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("window-watch: cannot open the display\n", stderr);
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fputs("window-watch: the display has no DAMAGE extension\n", stderr);
        return 1;
    }
    std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
        xcb_damage_query_version_reply(connection,
                                       xcb_damage_query_version(connection, 1, 1), nullptr),
        &std::free);
    if (!version) {
        std::fputs("window-watch: the DAMAGE extension does not answer\n", stderr);
        return 1;
    }

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation: the program draws only after it has mapped it.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY) {
            Report("map", reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            // Reported once: the damage is never taken back, so the level stays non-empty.
            Report("paint", reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable);
        }
        std::free(event);
    }
    return 0;
}
