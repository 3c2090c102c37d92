"""Reads the game's table and its statistics window over AT-SPI in the player's language, and
prints every word a screen reader hears there: the slots before the deal, the dealt cards, a
card turned face down, and the statistics window's cells, the costliest hold's cards among them.

Usage: read_in_the_language.py SCREENSHOT_DIR TRANSLATION.ts
The game runs in the language of the .ts file, with a statistics file that holds a costliest
hold. Ends with status 1 at the first English word a reader hears, or at anything else that is
not as a reader needs it.

The English words are those of the program's texts (the .ts file's sources) that none of the
language's own texts uses, so that "Joker" or "six", the same in the language, pass.
"""
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

from reader import descendants, fail, press, shots, the_game, wait_for

translation = ElementTree.parse(sys.argv[2]).getroot()
language = translation.get("language")


def words(text):
    # Letters only: "%1", "$5" and "2 : 1" say nothing of a language.
    return {word.lower() for word in re.findall(r"[^\W\d_]+", text)}


def translated(context, source):
    for node in translation.iter("context"):
        if node.findtext("name") == context:
            for message in node.iter("message"):
                if "".join(message.find("source").itertext()) == source:
                    return "".join(message.find("translation").itertext())
    fail(f"{source!r} of {context} is not in {sys.argv[2]}")


english = set().union(*(words("".join(node.itertext())) for node in translation.iter("source")))
english -= set().union(*(words("".join(node.itertext()))
                         for node in translation.iter("translation")))


def heard(where, nodes):
    """Prints what a reader hears of `nodes` (names, and descriptions where there are any)
    and fails at an English word."""
    print(f"{language} {where}:")
    for node in nodes:
        said = node.name + (f" ({node.description})" if node.description else "")
        print(f"  {node.getRoleName()}: {said}")
        left = words(said) & english
        if left:
            fail(f"a reader hears English {sorted(left)} in {language}: {said!r}")


def spoken(frame):
    return [node for node in descendants(frame) if node.name]


# The table, before the deal: five empty slots.
app = wait_for(the_game, "the game among the desktop's applications")
frame = next(child for child in app if child is not None and child.getRole() == pyatspi.ROLE_FRAME)
buttons = [node for node in descendants(frame) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
no_card = translated("CardView", "No card")
cards = [node for node in buttons if node.name == no_card]
if len(cards) != 5:
    fail(f"{len(cards)} slots named {no_card!r} among {[node.name for node in buttons]}")
deck = next(node for node in buttons if node.name == translated("TableAccessibility", "Deck"))
heard("table before the deal", spoken(frame))

# The deal: five cards by their names, each of a value and a suit of the language's; then the
# first one turned face down for the draw.
values = [translated("SpokenCardName", value) for value in
          ("Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
           "Jack", "Queen", "King")]
suits = [translated("SpokenCardName", suit) for suit in ("spades", "diamonds", "clubs", "hearts")]
names = {translated("SpokenCardName", "%1 of %2").replace("%1", value).replace("%2", suit)
         for value in values for suit in suits} | {translated("SpokenCardName", "Joker")}
press(deck)
wait_for(lambda: all(card.name not in (no_card, "") for card in cards), "the cards' names")
for card in cards:
    if card.name.split(", ")[0] not in names:
        fail(f"the card {card.name!r} is not named as a card in {language}")
dealt = cards[0].name
press(cards[0])
face_down = translated("CardView", "Face down")
wait_for(lambda: cards[0].name == face_down, f"the first card, {dealt!r}, to read {face_down!r}")
heard("table with a hand dealt and its first card turned", spoken(frame))

# The statistics window, from the option menu as a reader's user opens it.
option_menu = translated("TableWindow", "Option menu")
press(next(node for node in buttons if node.name == option_menu))
time.sleep(0.5)
item = translated("GameMenus", "&Statistics...")
subprocess.run(["xdotool", "key", item[item.index("&") + 1].lower()], check=True)
title = translated("StatisticsWindow", "Statistics - %1").replace("%1", frame.name)
window = wait_for(lambda: next((child for child in the_game()
                                if child is not None and child.name == title), None),
                  f"a window named {title!r}")
subprocess.run(["import", "-window", "root", f"{shots}/statistics.png"], check=True)
costliest = translated("StatisticsTableModel", "Costliest hold: kept")
cells = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_TABLE_CELL]
kept = [cell for cell in cells if cell.name.startswith(costliest)]
if not any(name in kept_cell.name for kept_cell in kept for name in names):
    fail(f"no cell names the costliest hold's cards: {[cell.name for cell in kept]}")
heard("statistics window", spoken(window))
print(f"a screen reader hears the table and the statistics window in {language} alone")
