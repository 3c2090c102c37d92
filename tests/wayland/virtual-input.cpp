// A keyboard and a pointer for a Wayland compositor that has no input devices (a headless
// sway): they are made through the compositor's virtual-keyboard and virtual-pointer
// protocols, and stay for as long as this program runs, so that the seat has both the
// whole time, as a player's desktop does. It reads one command a line from its input and
// answers "ok" once the compositor has taken it:
//   move X Y W H   the pointer to X, Y on an output of W x H
//   press | release | click   the left button
//   key NAME       a press and release of the key with that keysym name (space, 1, h, Escape)
// Usage: qntaro-virtual-input   (WAYLAND_DISPLAY names the compositor)
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

wl_seat* seat;
zwlr_virtual_pointer_manager_v1* pointerManager;
zwp_virtual_keyboard_manager_v1* keyboardManager;

template <typename Proxy>
Proxy* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface)
{
    return static_cast<Proxy*>(wl_registry_bind(registry, name, &interface, 1));
}

void GlobalAdded(void*, wl_registry* registry, std::uint32_t name, const char* interface,
                 std::uint32_t)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0)
        seat = Bind<wl_seat>(registry, name, wl_seat_interface);
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        pointerManager = Bind<zwlr_virtual_pointer_manager_v1>(
            registry, name, zwlr_virtual_pointer_manager_v1_interface);
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        keyboardManager = Bind<zwp_virtual_keyboard_manager_v1>(
            registry, name, zwp_virtual_keyboard_manager_v1_interface);
}

void GlobalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener RegistryListener = {GlobalAdded, GlobalRemoved};

std::uint32_t NowMs()
{
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count());
}

// The evdev code of the key that gives `keysym` without modifiers, or -1.
int KeyCodeOf(xkb_keymap* keymap, xkb_keysym_t keysym)
{
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
         code <= xkb_keymap_max_keycode(keymap); ++code) {
        const xkb_keysym_t* syms;
        if (xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms) > 0 &&
            syms[0] == keysym)
            return static_cast<int>(code) - 8;
    }
    return -1;
}

} // namespace

int main()
{
    wl_display* display = wl_display_connect(NULL);
    if (!display) {
        std::fprintf(stderr, "no Wayland display to connect to\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, NULL);
    wl_display_roundtrip(display);
    if (!seat || !pointerManager || !keyboardManager) {
        std::fprintf(stderr, "the compositor offers no virtual keyboard or pointer\n");
        return 1;
    }

    // The keyboard's layout: the system's default, sent to the compositor in a file.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    char* keymapText = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1)
                              : nullptr;
    if (!keymapText) {
        std::fprintf(stderr, "no keyboard layout\n");
        return 1;
    }
    const std::size_t keymapSize = std::strlen(keymapText) + 1;
    const int keymapFile = memfd_create("keymap", MFD_CLOEXEC);
    if (keymapFile < 0 ||
        write(keymapFile, keymapText, keymapSize) != static_cast<ssize_t>(keymapSize)) {
        std::fprintf(stderr, "cannot write the keyboard layout\n");
        return 1;
    }

    zwp_virtual_keyboard_v1* keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboardManager, seat);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, keymapFile,
                                   static_cast<std::uint32_t>(keymapSize));
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointerManager, seat);
    wl_display_roundtrip(display);
    std::puts("ok");
    std::fflush(stdout);

    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned x, y, width, height;
        char name[64];
        if (std::sscanf(line, "move %u %u %u %u", &x, &y, &width, &height) == 4) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (std::strncmp(line, "press", 5) == 0 || std::strncmp(line, "release", 7) == 0 ||
                   std::strncmp(line, "click", 5) == 0) {
            if (line[0] != 'r') {
                zwlr_virtual_pointer_v1_button(pointer, NowMs(), BTN_LEFT,
                                               WL_POINTER_BUTTON_STATE_PRESSED);
                zwlr_virtual_pointer_v1_frame(pointer);
            }
            if (line[0] != 'p') {
                if (line[0] == 'c')
                    wl_display_roundtrip(display);
                zwlr_virtual_pointer_v1_button(pointer, NowMs(), BTN_LEFT,
                                               WL_POINTER_BUTTON_STATE_RELEASED);
                zwlr_virtual_pointer_v1_frame(pointer);
            }
        } else if (std::sscanf(line, "key %63s", name) == 1) {
            const int code = KeyCodeOf(keymap, xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS));
            if (code < 0) {
                std::fprintf(stderr, "no key gives %s\n", name);
                return 1;
            }
            zwp_virtual_keyboard_v1_key(keyboard, NowMs(), static_cast<std::uint32_t>(code),
                                        WL_KEYBOARD_KEY_STATE_PRESSED);
            wl_display_roundtrip(display);
            zwp_virtual_keyboard_v1_key(keyboard, NowMs(), static_cast<std::uint32_t>(code),
                                        WL_KEYBOARD_KEY_STATE_RELEASED);
        } else {
            std::fprintf(stderr, "unknown command: %s", line);
            return 1;
        }
        wl_display_roundtrip(display);
        std::puts("ok");
        std::fflush(stdout);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_display_disconnect(display);
    std::free(keymapText);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return 0;
}
