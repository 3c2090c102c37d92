#include "FirstPaintWatch.h"

#include <xcb/damage.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <sys/socket.h>

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

} // namespace

FirstPaintWatch::FirstPaintWatch()
{
    watching_ = xcb_connect(nullptr, nullptr);
    asking_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(watching_) || xcb_connection_has_error(asking_)) {
        error_ = "cannot open the display";
        return;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(watching_, &xcb_damage_id);
    if (!damage || !damage->present) {
        error_ = "the display has no DAMAGE extension";
        return;
    }
    if (!Owned(xcb_damage_query_version_reply(
            watching_, xcb_damage_query_version(watching_, 1, 1), nullptr))) {
        error_ = "the DAMAGE extension does not answer";
        return;
    }
    const char pidName[] = "_NET_WM_PID";
    if (auto atom = Owned(xcb_intern_atom_reply(
            asking_, xcb_intern_atom(asking_, 0, std::strlen(pidName), pidName), nullptr)))
        pidAtom_ = atom->atom;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(watching_)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the thread starts only once the server watches the root.
    xcb_request_check(watching_,
                      xcb_change_window_attributes_checked(watching_, root, XCB_CW_EVENT_MASK,
                                                           &events));
    thread_ = std::thread([this] { Watch(); });
}

FirstPaintWatch::~FirstPaintWatch()
{
    if (thread_.joinable()) {
        // Its wait ends with the connection's socket; the connection itself is closed only
        // once the thread is done with it.
        shutdown(xcb_get_file_descriptor(watching_), SHUT_RDWR);
        thread_.join();
    }
    xcb_disconnect(watching_);
    xcb_disconnect(asking_);
}

void FirstPaintWatch::Watch()
{
    const std::uint8_t damageEvent =
        xcb_get_extension_data(watching_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    while (xcb_generic_event_t* event = xcb_wait_for_event(watching_)) {
        const Clock::time_point now = Clock::now();
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation: the program draws only after it has mapped it.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(watching_, xcb_generate_id(watching_), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(watching_);
        } else if (type == XCB_MAP_NOTIFY) {
            const std::lock_guard lock(eventsLock_);
            events_.push_back({now, false, reinterpret_cast<xcb_map_notify_event_t*>(event)->window});
        } else if (type == damageEvent) {
            // Reported once: the damage is never taken back, so the level stays non-empty.
            const std::lock_guard lock(eventsLock_);
            events_.push_back(
                {now, true, reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable});
        }
        std::free(event);
    }
}

pid_t FirstPaintWatch::ProcessOf(xcb_window_t window)
{
    auto reply = Owned(xcb_get_property_reply(
        asking_, xcb_get_property(asking_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return pid_t(*static_cast<std::uint32_t*>(xcb_get_property_value(reply.get())));
}

std::optional<FirstPaintWatch::Opened> FirstPaintWatch::WindowOf(pid_t pid, Clock::time_point since)
{
    std::vector<Event> events;
    {
        const std::lock_guard lock(eventsLock_);
        events = events_;
    }
    for (const Event& map : events) {
        if (map.painted || map.when < since || ProcessOf(map.window) != pid)
            continue;
        for (const Event& paint : events)
            if (paint.painted && paint.window == map.window && paint.when >= map.when)
                return Opened{map.when, paint.when};
        return std::nullopt;
    }
    return std::nullopt;
}
