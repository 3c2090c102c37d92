"""Reads the game's tray menu as a desktop that hosts tray icons over D-Bus does
(StatusNotifierItem and DBusMenu), and chooses an item of it.

Usage: desktop_tray_menu.py host                 waits for the desktop's tray host
       desktop_tray_menu.py check DECK           the menu is exported and complete, with the
                                                 deck back labelled DECK checked
       desktop_tray_menu.py click LABEL [LABEL]  sends DBusMenu's "clicked" event to that item
                                                 (or to an item of that submenu)
       desktop_tray_menu.py enabled LABEL [LABEL]
                                                 prints whether the host shows that item
                                                 enabled: true or false
       desktop_tray_menu.py activate             activates the icon, as a left click on it
Ends with status 1, saying what was wrong, at the first thing that is not as a host needs it.
"""
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def call(service, path, interface, method, args, reply):
    return bus.call_sync(service, path, interface, method, args, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 5000, None).unpack()


def get_property(service, path, interface, name):
    return call(service, path, "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", (interface, name)), "(v)")[0]


def the_item():
    """The game's item as the watcher lists it: (service, path)."""
    end = time.monotonic() + 10
    while time.monotonic() < end:
        try:
            items = get_property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                 "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems")
        except GLib.Error:  # no watcher yet
            items = []
        for item in items:
            service, _, path = item.partition("/")
            if get_property(service, "/" + path, "org.kde.StatusNotifierItem", "Id") == "quintaro":
                return service, "/" + path
        time.sleep(0.1)
    fail("the game's icon did not register with the desktop's tray")


def the_menu(service, path):
    """The item's menu as DBusMenu lays it out: a tree of (id, properties, children)."""
    menu_path = get_property(service, path, "org.kde.StatusNotifierItem", "Menu")
    if menu_path == "/NO_DBUSMENU":
        fail("the icon registered with no menu")
    _, layout = call(service, menu_path, "com.canonical.dbusmenu", "GetLayout",
                     GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
    return menu_path, layout


def entries(node):
    """The children of a layout node that are items, not separators: (label, props, node)."""
    return [(child[1].get("label", ""), child[1], child) for child in node[2]
            if child[1].get("type") != "separator" and child[1].get("visible", True)]


if sys.argv[1] == "host":
    end = time.monotonic() + 10
    while time.monotonic() < end:
        try:
            if get_property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                            "org.kde.StatusNotifierWatcher", "IsStatusNotifierHostRegistered"):
                sys.exit(0)
        except GLib.Error:
            pass
        time.sleep(0.1)
    fail("no tray host registered with the desktop")

service, path = the_item()
if sys.argv[1] == "activate":
    call(service, path, "org.kde.StatusNotifierItem", "Activate", GLib.Variant("(ii)", (0, 0)),
         "()")
    sys.exit(0)
menu_path, layout = the_menu(service, path)
items = entries(layout)

if sys.argv[1] == "check":
    labels = [label for label, _, _ in items]
    expected = ["_New", "_Restore Game... ", "_Backup Game", "_Deck Picture", "_Game", "_Help",
                "_Trainer", "S_ound", "_Statistics...", "Str_ategy...", "E_xit"]
    if labels != expected:
        fail(f"the menu's items are {labels}, not {expected}")
    decks = entries(items[3][2])
    if len(decks) != 16 or any(props.get("toggle-type") != "radio" for _, props, _ in decks):
        fail(f"Deck Picture holds {[(label, props) for label, props, _ in decks]}, "
             "not sixteen radio items")
    checked = [label for label, props, _ in decks if props.get("toggle-state") == 1]
    if checked != [sys.argv[2]]:
        fail(f"the checked deck is {checked}, not {sys.argv[2]}")
    games = entries(items[4][2])
    if len(games) != 8 or any(props.get("toggle-type") != "radio" for _, props, _ in games):
        fail(f"Game holds {[(label, props) for label, props, _ in games]}, "
             "not eight radio items")
    checked_games = [label for label, props, _ in games if props.get("toggle-state") == 1]
    if checked_games != ["Quintaro"]:
        fail(f"the checked game is {checked_games}, not Quintaro")
    help_items = [label for label, _, _ in entries(items[5][2])]
    if help_items != ["_Contents", "_About..."]:
        fail(f"Help holds {help_items}")
    print("the tray's menu:", labels, "decks:", [label for label, _, _ in decks])
elif sys.argv[1] in ("click", "enabled"):
    for wanted in sys.argv[2:]:
        chosen = [node for label, _, node in items if label == wanted]
        if not chosen:
            fail(f"no item {wanted} in the menu")
        items = entries(chosen[0])
    if sys.argv[1] == "enabled":
        print("true" if chosen[0][1].get("enabled", True) else "false")
        sys.exit(0)
    call(service, menu_path, "com.canonical.dbusmenu", "Event",
         GLib.Variant("(isvu)", (chosen[0][0], "clicked", GLib.Variant("i", 0), 0)), "()")
