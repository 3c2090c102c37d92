"""Reads the statistics window as a screen reader does, through pyatspi on the AT-SPI bus.

Opens it from the option menu (pressed over AT-SPI, then S, as a reader's user does), finds
it announced as a window, reads its cells and its chart, and hears the cells change after a
hand: a reader that keeps the cells it has read must be told of each new figure. Prints the
window's tree as a reader sees it before and after the hand.

Usage: read_the_statistics.py SCREENSHOT_DIR
Ends with status 1 and says what was wrong at the first thing that is not as a reader needs it.
"""
import subprocess
import time

import pyatspi
from gi.repository import GLib

from reader import descendants, fail, press, shots, the_game, wait_for

TITLE = "Statistics - Quintaro 2.02a"


def tree(node, depth=0, lines=None):
    """The window's tree as a reader walks it: a line a node, its role, name and
    description; the table's cells are many, so only its first rows and the costliest
    hold's are listed."""
    lines = [] if lines is None else lines
    description = f" ({node.description})" if node.description else ""
    lines.append(f"{'  ' * depth}{node.getRoleName()}: {node.name!r}{description}")
    for index, child in enumerate(node):
        if child is None:
            continue
        if node.getRole() == pyatspi.ROLE_TABLE and not (
                index < 12 or "Costliest" in child.name or "Hands played" in child.name):
            continue
        tree(child, depth + 1, lines)
    return lines


app = wait_for(the_game, "the game among the desktop's applications")
table_frame = next(child for child in app
                   if child is not None and child.name == "Quintaro 2.02a")
menu_button = next(node for node in descendants(table_frame)
                   if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Option menu")
deck = next(node for node in descendants(table_frame)
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Deck")

# Played hands show at once: the cell a reader has read must tell it when it changes.
heard = []
pyatspi.Registry.registerEventListener(lambda event: heard.append(event.source.name),
                                       "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(lambda event: heard.append(event.source.description),
                                       "object:property-change:accessible-description")

press(menu_button)
time.sleep(0.5)
subprocess.run(["xdotool", "key", "s"], check=True)
window = wait_for(lambda: next((child for child in the_game()
                                if child is not None and child.name == TITLE), None),
                  f"a window named {TITLE!r}")
if window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
    fail(f"the statistics window reads as {window.getRoleName()}, not as a window")
subprocess.run(["import", "-window", "root", f"{shots}/statistics-window.png"], check=True)

tables = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_TABLE]
if len(tables) != 1:
    fail(f"{len(tables)} tables in the statistics window")
cells = [node for node in tables[0] if node is not None
         and node.getRole() == pyatspi.ROLE_TABLE_CELL]


def cell(name_start):
    found = [node for node in cells if node.name.startswith(name_start)]
    return found[0] if len(found) == 1 else None


before = cell("Hands played, this session: ")
if before is None:
    fail(f"no cell 'Hands played, this session: ...' among {[c.name for c in cells[:8]]}")
hands_before = int(before.name.rsplit(" ", 1)[1])
for expected in ("Hands played, best play: none", "Return, best play: 241%",
                 "Best final hand, lifetime: none",
                 "Costliest hold: kept, lifetime: ", "Costliest hold: cost, this session: "):
    if cell(expected) is None:
        fail(f"no cell read as {expected!r}")
headers = [node.name for node in descendants(tables[0])
           if node.getRole() in (pyatspi.ROLE_ROW_HEADER, pyatspi.ROLE_TABLE_ROW_HEADER)]
if headers and "Costliest hold: kept" not in headers:
    fail(f"the costliest hold's rows are headed {headers[-6:]}")
charts = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_CHART]
if len(charts) != 1 or charts[0].childCount != 0 or not charts[0].description:
    fail("no chart with a description among "
         f"{[(n.getRoleName(), n.name) for n in descendants(window)][-8:]}")
chart = charts[0]
print("Before the hand:")
print("\n".join(tree(window)))

# A hand ends: the deck's press draws the hand in play; a win's offer is declined with No.
heard.clear()
after = f"Hands played, this session: {hands_before + 1}"


def hand_ended():
    try:
        for box in the_game():
            if box is not None and box.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                for button in descendants(box):
                    if button.getRole() == pyatspi.ROLE_PUSH_BUTTON and button.name == "No":
                        press(button)
                        return False
    except GLib.GError:
        # The box closed while it was walked (its No was pressed in an earlier try):
        # its objects leave the bus, and the next try looks again.
        return False
    return after in heard


press(deck)
wait_for(hand_ended, f"an event for the cell {after!r}, heard only {heard[:6]}")
if cell("Hands played, this session: ").name != after:
    fail(f"the cell reads {cell('Hands played, this session: ').name!r}, not {after!r}")
wait_for(lambda: chart.description in heard and f"of {hands_before + 1} hand" in chart.description,
         f"the chart's description to tell of the hand, not {chart.description!r}")
print("After the hand:")
print("\n".join(tree(window)))
print(f"heard {len(heard)} changes after the hand, among them {after!r}")
print("a screen reader reads the statistics window and hears its figures change")
