"""Reads the strategy window as a screen reader does, through pyatspi on the AT-SPI bus.

Opens it from the option menu (pressed over AT-SPI, then A, as a reader's user does), finds
it announced as a window with its three tiers, and reads a chart's lines: each line's cell
says the whole line with its figures. Prints the first lines as a reader hears them.

Usage: read_the_strategy.py SCREENSHOT_DIR
Ends with status 1 and says what was wrong at the first thing that is not as a reader needs it.
"""
import subprocess
import time

import pyatspi

from reader import descendants, fail, press, shots, the_game, wait_for

TITLE = "Strategy - Quintaro"

app = wait_for(the_game, "the game among the desktop's applications")
table_frame = next(child for child in app
                   if child is not None and child.name == "Quintaro 2.02a")
menu_button = next(node for node in descendants(table_frame)
                   if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Option menu")
press(menu_button)
time.sleep(0.5)
subprocess.run(["xdotool", "key", "a"], check=True)
window = wait_for(lambda: next((child for child in the_game()
                                if child is not None and child.name.startswith(TITLE)), None),
                  f"a window named {TITLE!r}...")
if window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
    fail(f"the strategy window reads as {window.getRoleName()}, not as a window")
subprocess.run(["import", "-window", "root", f"{shots}/strategy-window.png"], check=True)

tabs = [node.name for node in descendants(window) if node.getRole() == pyatspi.ROLE_PAGE_TAB]
if tabs != ["Beginner", "Intermediate", "Expert"]:
    fail(f"the tiers read as {tabs}")
tables = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_TABLE]
if not tables:
    fail("no chart table in the strategy window")
lines = [node.name for node in tables[0] if node is not None
         and node.getRole() == pyatspi.ROLE_TABLE_CELL and node.name[:1].isdigit()]
if len(lines) < 5 or not all(": decides " in line and " gives away " in line for line in lines):
    fail(f"the chart's lines read as {lines[:5]}")
returns = [node.name for node in descendants(window)
           if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("This chart returns")]
if not returns:
    fail("no label with the chart's return")
print("The strategy window as a reader hears it:")
print("\n".join(lines[:6]))
print(returns[0])
