# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game through the accessibility bus alone, as a screen reader user would: no mouse and
# no keys but the arrows. Starts a new game, reads every cell, moves a ball, reads the score, finds
# the save panel's name box in its dialog and the About links, finds the saved games a list of all
# of them, ends a loaded game with a new high score and enters a name, ticks "Play sounds", switches to Polish and finds every object's locale
# following, and closes the game through its question. Run by with-atspi-bus.sh.
#   atspi_play.py GAME LANG_FOLDER
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Gio, GLib

from bus_waits import fail, pump, wait_for

TIMEOUT = 10.0
heard = []  # (event type, role, name) of every event the game sent


def listen(event):
    try:
        heard.append((event.type, event.source.getRoleName(), event.source.name))
    except Exception:
        pass


def descendants(node, role=None, name=None):
    found = []
    for child in node:
        if child is None:
            continue
        if (role is None or child.getRoleName() == role) and (name is None or child.name == name):
            found.append(child)
        if child.getRoleName() not in ("table", "canvas"):
            found.extend(descendants(child, role, name))
    return found


def one(node, role, name):
    matches = [m for m in descendants(node, role, name) if showing(m)]
    return matches[0] if matches else None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail("%s %r has no %s action, only %s" % (node.getRoleName(), node.name, action, names))
    actions.doAction(names.index(action))


def told(words):
    """The newest notification that holds `words`, once the game has sent it."""
    return next((n for t, role, n in reversed(heard)
                 if role == "notification" and t.endswith("showing") and words in (n or "")),
                None)


def cells(board):
    table = board.queryTable()
    return [[table.getAccessibleAt(row, column).name for column in range(9)] for row in range(9)]


def move_the_frame(board):
    """The arrow keys move the keyboard cell; each cell it reaches is focused for the reader."""
    window = subprocess.run(["xdotool", "search", "--name", "^Rondelo 2.0$"],
                            capture_output=True, text=True).stdout.split()
    if not window:
        fail("the window is not on the X server")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    table = board.queryTable()
    act(table.getAccessibleAt(0, 0), "SetFocus")
    wait_for("the first cell to be focused",
             lambda: table.getAccessibleAt(0, 0).getState().contains(pyatspi.STATE_FOCUSED))
    heard.clear()
    for _ in range(3):
        subprocess.run(["xdotool", "key", "Right"], check=True)
    focused = wait_for("three focused cells", lambda: (lambda names: names if len(names) >= 3
                       else None)([n for t, role, n in heard
                                   if t.startswith("focus") and role == "table cell"]))
    print("focused cells:", focused)
    if [re.match(r"\w\d", n).group(0) for n in focused] != ["B1", "C1", "D1"]:
        fail("the frame went over %s" % focused)


def ancestors(node):
    found = []
    while node is not None and node.getRoleName() != "application":
        node = node.parent
        found.append((node.getRoleName(), node.name))
    return found


def check_save_panel(frame):
    """The name box of the save panel lies in the panel's dialog."""
    act(one(frame, "push button", "Save Game"), "Press")
    edit = wait_for("the save panel's name box", lambda: one(frame, "text", "Save as:"))
    if ("dialog", "Save Game") not in ancestors(edit):
        fail("the name box is not in the save dialog: %s" % ancestors(edit))
    act(one(frame, "push button", "Cancel"), "Press")
    wait_for("the save panel to close", lambda: not showing(edit))


def check_about_links(frame):
    """Links, each with an action that opens it (not pressed: a browser would start)."""
    act(one(frame, "push button", "About the Game"), "Press")
    dialog = wait_for("the About dialog", lambda: one(frame, "dialog", "About"))
    links = [d for d in descendants(dialog, "link") if showing(d)]
    actions = [[l.queryAction().getName(i) for i in range(l.queryAction().nActions)]
               for l in links]
    print("About links:", [l.name for l in links], actions)
    if len(links) != 2 or not all("Press" in a for a in actions):
        fail("the About links are %s with %s" % ([l.name for l in links], actions))
    act(one(dialog, "push button", "OK"), "Press")
    wait_for("the About dialog to close", lambda: not showing(dialog))


# A board one ball short of full, in five colours none of which lies beside its own, and a score
# that goes into the table: the next move ends the game.
NEARLY_FULL = (["Rondelo"] +
               ["".join("0" if (x, y) == (8, 8) else str((x + 2 * y) % 5 + 1) for x in range(9))
                for y in range(9)] + ["500", "1", "2", "3", "5", "True"])


SAVED_GAMES = 12


def write_saved_game(folder, name, lines):
    """A saved game as the game writes it: the lines, each ended by CR LF, scrambled, CR LF."""
    text = "".join(line + "\r\n" for line in lines).encode("ascii")
    os.makedirs(os.path.join(folder, "save"), exist_ok=True)
    with open(os.path.join(folder, "save", name + ".rlo"), "wb") as out:
        out.write(bytes(b ^ 0xA5 for b in text) + b"\r\n")


def end_a_game(frame, board):
    """Loads the nearly full board, ends the game with a top-ten score, enters a name and reads
    the high-score list."""
    act(one(frame, "push button", "Load Game"), "Press")
    row = wait_for("the saved game's row", lambda: one(frame, "list item", "nearly-full"))
    games = row.parent
    print("saved games: %s %r, %d items, the last %r" % (
        games.getRoleName(), games.name, games.childCount, games[games.childCount - 1].name))
    if games.getRoleName() != "list" or games.childCount != SAVED_GAMES:
        fail("the saved games are no list of all %d" % SAVED_GAMES)
    if row.getIndexInParent() != 0 or games[SAVED_GAMES - 1].name != "saved %02d" % (SAVED_GAMES - 1):
        fail("the list's items are not the saved games in order")
    act(row, "Press")
    table = board.queryTable()
    wait_for("the loaded board", lambda: table.getAccessibleAt(8, 8).name == "I9, empty")
    act(table.getAccessibleAt(8, 7), "Press")
    act(table.getAccessibleAt(8, 8), "Press")
    print("notification:", wait_for("the end to be told", lambda: told("Game over, score 500")))
    entry = wait_for("the name entry", lambda: one(frame, "dialog", "New High Score!"))
    print("name entry:", entry.name, "-", entry.description)
    if entry.description != "Score: 500":
        fail("the name entry says %r" % entry.description)
    edit = one(entry, "text", "Enter your name:")
    if not edit or ("dialog", "New High Score!") not in ancestors(edit):
        fail("the name box is not in the name entry's dialog")
    edit.queryEditableText().setTextContents("Bus")
    act(one(entry, "push button", "OK"), "Press")
    scores = wait_for("the high-score list", lambda: one(frame, "table", "High Scores"))
    state = scores.getState()
    if not (state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_FOCUSED)):
        fail("the high-score list does not take the keyboard")
    first = scores.queryTable().getAccessibleAt(0, 1)
    print("high-score list, first row:", first.name)
    if first.name != "Bus":
        fail("the new score is not first but %r" % first.name)
    act(one(frame, "push button", "OK"), "Press")
    wait_for("the list to close", lambda: not showing(scores))
    question = wait_for("the game-over question", lambda: one(frame, "alert", None))
    act(one(question, "push button", "Cancel"), "Press")
    wait_for("the question to close", lambda: not showing(question))


def switch_to_polish(options, app):
    """The arrow says which language shows, and says it again when a press changes it."""
    check_locales(app, "en")
    arrow = one(options, "push button", "Next language")
    print("language arrow:", arrow.name, "-", arrow.description)
    if arrow.description != "English":
        fail("the arrow says %r" % arrow.description)
    heard.clear()
    act(arrow, "Press")
    wait_for("the new language to be told", lambda: any(
        t == "object:property-change:accessible-description" and name == "Next language"
        for t, role, name in heard) and arrow.description == "Polski")


def check_locales(app, language):
    """Every object's locale is the game's language, asked of the game itself each time."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                            None, 0, -1, None).unpack()[0]
    a11y = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    locales = set()
    for node in [app] + descendants(app):
        reply = a11y.call_sync(app.app.bus_name, node.path, "org.freedesktop.DBus.Properties",
                               "Get", GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Locale")),
                               None, 0, 2000, None)
        locales.add(reply.unpack()[0])
    print("locales:", locales)
    if locales != {language}:
        fail("the objects' locales are %s, not %s" % (locales, language))


def main():
    game, lang = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp()
    shutil.copy(game, folder)
    # English and Polish alone: one press of the arrow goes from the one to the other.
    os.mkdir(os.path.join(folder, "lang"))
    for name in ("English.txt", "Polski.txt"):
        shutil.copy(os.path.join(lang, name), os.path.join(folder, "lang"))
    write_saved_game(folder, "nearly-full", NEARLY_FULL)
    for n in range(1, SAVED_GAMES):  # after it in the list, more than its rows show
        write_saved_game(folder, "saved %02d" % n, NEARLY_FULL)
    for kind in ("focus:", "object:state-changed:", "object:property-change:accessible-name",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(listen, kind)
    process = subprocess.Popen([os.path.join(folder, os.path.basename(game))])
    try:
        play(process)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        shutil.rmtree(folder, ignore_errors=True)


def play(process):
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the game on the bus",
                   lambda: next((a for a in desktop if a and a.name == "rondelo"), None))
    frame = wait_for("the window", lambda: one(app, "frame", "Rondelo 2.0"))

    act(one(frame, "push button", "New Game"), "Press")
    board = one(frame, "canvas", "Board")
    # The board takes presses once the new balls are placed and the turn is told.
    print("notification:", wait_for("the new balls to be told", lambda: told("New balls: ")))
    grid = cells(board)
    if sum("ball" in n for row in grid for n in row) != 5:
        fail("a new game does not show five balls")
    print("board after New Game:")
    for row in grid:
        print("  " + " | ".join(grid_name.split(", ", 1)[1] for grid_name in row))
    for r, row in enumerate(grid):
        for c, name in enumerate(row):
            expected = "%s%d, " % ("ABCDEFGHI"[c], r + 1)
            if not name.startswith(expected):
                fail("cell %d,%d is named %r" % (r, c, name))

    # A ball with a free neighbour: the move to it is always possible.
    table = board.queryTable()
    move = None
    for r in range(9):
        for c in range(9):
            if "ball" not in grid[r][c]:
                continue
            for dr, dc in ((0, 1), (1, 0), (0, -1), (-1, 0)):
                if 0 <= r + dr < 9 and 0 <= c + dc < 9 and "empty" in grid[r + dr][c + dc]:
                    move = move or ((r, c), (r + dr, c + dc))
    (r, c), (tr, tc) = move
    colour = grid[r][c].split(", ")[1]
    act(table.getAccessibleAt(r, c), "Press")
    wait_for("the ball to be selected",
             lambda: table.getAccessibleAt(r, c).name.endswith(", selected"))
    act(table.getAccessibleAt(tr, tc), "Press")
    wait_for("the ball to arrive", lambda: table.getAccessibleAt(tr, tc).name.endswith(colour))
    print("notification:", wait_for("the move to be told", lambda: told(" moved from ")))
    score = wait_for("the score", lambda: one(frame, "label", None) and next(
        (l for l in descendants(frame, "label") if l.name.startswith("Score: ")), None))
    print("score label:", score.name)
    act_names = score.queryAction()
    if act_names.nActions:
        fail("the score offers actions: %s" % [act_names.getName(i) for i in range(act_names.nActions)])

    move_the_frame(board)
    check_save_panel(frame)
    check_about_links(frame)
    end_a_game(frame, board)

    act(one(frame, "push button", "Game Options"), "Press")
    options = wait_for("the Options dialog", lambda: one(frame, "dialog", "Options"))
    sounds = one(options, "check box", "Play sounds")
    was = sounds.getState().contains(pyatspi.STATE_CHECKED)
    act(sounds, "Toggle")
    wait_for("Play sounds to change",
             lambda: sounds.getState().contains(pyatspi.STATE_CHECKED) != was)
    print("Play sounds:", was, "->", not was)
    switch_to_polish(options, app)
    act(one(options, "push button", "OK"), "Press")
    wait_for("the Options dialog to close", lambda: not showing(options))
    check_locales(app, "pl")

    act(one(frame, "push button", "Zamknij"), "Press")
    question = wait_for("the close question", lambda: one(frame, "alert", None))
    print("question:", question.name, "-", question.description)
    if question.description != "Zamknąć grę Rondelo?":
        fail("the question says %r" % question.description)
    try:
        act(one(question, "push button", None), "Press")
    except Exception:
        pass  # the game may end before it answers
    try:
        code = process.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the game did not end after OK on the close question")
    if code != 0:
        fail("the game ended with code %d" % code)
    print("the game ended through its question")


if __name__ == "__main__":
    main()
