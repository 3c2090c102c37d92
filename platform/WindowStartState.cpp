#include "WindowStartState.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#endif

void ForgetMinimizedStart([[maybe_unused]] QWidget& window)
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const WId id = window.internalWinId();
    if (!x11 || id == 0)
        return;
    // WM_HINTS (ICCCM 4.1.2.4): nine 32-bit fields; the second bit of the first says that
    // the third, the initial state, is set.
    constexpr std::uint32_t stateHint = 1u << 1;
    constexpr std::uint32_t normalState = 1;
    constexpr std::uint32_t iconicState = 3;
    constexpr std::uint32_t fieldCount = 9;
    xcb_connection_t* connection = x11->connection();
    const auto xcbWindow = static_cast<xcb_window_t>(id);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcbWindow, XCB_ATOM_WM_HINTS,
                                                XCB_ATOM_WM_HINTS, 0, fieldCount),
                               nullptr),
        &free);
    if (!reply || reply->format != 32 || reply->value_len < 3)
        return;
    std::array<std::uint32_t, fieldCount> hints{};
    const auto* stored = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    std::copy_n(stored, std::min<std::uint32_t>(reply->value_len, fieldCount), hints.begin());
    if (!(hints[0] & stateHint) || hints[2] != iconicState)
        return;
    hints[2] = normalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcbWindow, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, fieldCount, hints.data());
    xcb_flush(connection);
#endif
}
