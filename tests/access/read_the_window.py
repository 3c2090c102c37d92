"""Reads and plays the game's window as a screen reader does, through pyatspi on the AT-SPI bus.

Usage: read_the_window.py SCREENSHOT_DIR
Ends with status 1 and says what was wrong at the first thing that is not as a reader needs it.
"""
import subprocess

import pyatspi

from reader import descendants, fail, press, shots, the_game, wait_for

TITLE = "Quintaro 2.02a"


def named(frame, role, name):
    return [node for node in descendants(frame)
            if node.getRole() == role and node.name == name]


def game_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^Qntaro202$"],
                           capture_output=True, text=True, check=False)
    return set(found.stdout.split())


# The accessibility bus came up after the game: the game must have joined it of itself.
app = wait_for(the_game, "the game among the desktop's applications")
frames = [child for child in app if child is not None and child.getRole() == pyatspi.ROLE_FRAME]
if [frame.name for frame in frames] != [TITLE]:
    fail(f"the game's windows are {[(c.getRoleName(), c.name) for c in app if c]}, "
         f"not one frame named {TITLE!r}")
frame = frames[0]

# Every control is named; the cards and the deck are buttons a reader can press.
controls = [node for node in descendants(frame)
            if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LABEL)]
unnamed = [node.getRoleName() for node in controls if not node.name]
if unnamed:
    fail(f"controls without a name: {unnamed}")
expected = {
    pyatspi.ROLE_PUSH_BUTTON: ["No card"] * 5 + ["Deck", "Option menu", "Change bet amount",
                                                  "Minimize", "Close", "About Quintaro 2.0"],
    pyatspi.ROLE_LABEL: ["Cash: 100", "Payout: 0", "Bet: $1", "Click on the deck to deal.",
                         "Jacks or better - 2 : 1", "Royal flush - 500 : 1", "Title bar"],
}
for role, names in expected.items():
    for name in set(names):
        if len(named(frame, role, name)) != names.count(name):
            fail(f"expected {names.count(name)} {pyatspi.Role(role)} named {name!r}")
cards = named(frame, pyatspi.ROLE_PUSH_BUTTON, "No card")
deck = named(frame, pyatspi.ROLE_PUSH_BUTTON, "Deck")[0]

# Press on the option and bet buttons opens their menus on the screen; Escape closes them.
# The stake changes only between hands, so before the deal.
for button in ("Option menu", "Change bet amount"):
    before = game_windows()
    press(named(frame, pyatspi.ROLE_PUSH_BUTTON, button)[0])
    wait_for(lambda: game_windows() - before, f"a menu from '{button}'")
    subprocess.run(["import", "-window", "root",
                    f"{shots}/{button.lower().replace(' ', '-')}.png"], check=True)
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    wait_for(lambda: not game_windows() - before, f"the menu from '{button}' to close")
# Press on the deck deals, as Space does: five cards with their names, and the stake paid.
press(deck)
wait_for(lambda: all(card.name not in ("No card", "") for card in cards), "the cards' names")
dealt = [card.name for card in cards]
if len(set(dealt)) != 5:
    fail(f"the dealt cards are named {dealt}")
wait_for(lambda: named(frame, pyatspi.ROLE_LABEL, "Cash: $99"), "'Cash: $99' after the deal")

# Press on a dealt card turns it, as its number key does.
press(cards[0])
wait_for(lambda: cards[0].name != dealt[0], "a new name for the first card once pressed")
print(f"dealt {dealt}; the first card is now {cards[0].name!r}")

print("a screen reader reads the window, opens both menus, deals and turns a card")
