"""What the screen-reader scripts share: finding the game on the AT-SPI bus through pyatspi,
walking its tree, pressing its controls, and waiting for what an action brings about.

The scripts take the folder for screenshots as their first argument; fail() leaves a
screenshot there.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

shots = sys.argv[1]


def fail(message):
    subprocess.run(["import", "-window", "root", f"{shots}/failure.png"], check=False)
    print(message, file=sys.stderr)
    sys.exit(1)


def wait_for(condition, what, seconds=10):
    """Returns the first true value of condition(), tried every tenth of a second while the
    bus's events are taken in."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    fail(f"waited {seconds} s for {what}")


def the_game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "quintaro":
            return app
    return None


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"'{node.name}' offers no Press action, only {names}")
    action.doAction(names.index("Press"))
