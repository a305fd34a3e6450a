# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game through the accessibility bus alone, as a screen reader user would: no mouse and
# no keys. Starts a new game, reads every cell, moves a ball, reads the score, ticks "Play sounds"
# in the options and closes the game through its question. Run by with-atspi-bus.sh.
#   atspi_play.py GAME LANG_FOLDER
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10.0
heard = []  # (event type, role, name) of every event the game sent


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def pump(seconds=0.0):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump()
        try:
            found = probe()
        except Exception:  # the tree changes under the probe while the game moves
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("timed out waiting for " + what)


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
        if child.getRoleName() != "table":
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
    if not shutil.which("xdotool"):
        print("frame moves skipped: xdotool is not installed")
        return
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


def main():
    game, lang = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp()
    shutil.copy(game, folder)
    shutil.copytree(lang, os.path.join(folder, "lang"))
    for kind in ("focus:", "object:state-changed:", "object:property-change:accessible-name"):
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
    board = one(frame, "table", "Board")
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
    print("score label:", score.name, "value", score.queryValue().currentValue)

    move_the_frame(board)

    act(one(frame, "push button", "Game Options"), "Press")
    options = wait_for("the Options dialog", lambda: one(frame, "dialog", "Options"))
    sounds = one(options, "check box", "Play sounds")
    was = sounds.getState().contains(pyatspi.STATE_CHECKED)
    act(sounds, "Toggle")
    wait_for("Play sounds to change",
             lambda: sounds.getState().contains(pyatspi.STATE_CHECKED) != was)
    print("Play sounds:", was, "->", not was)
    act(one(options, "push button", "OK"), "Press")
    wait_for("the Options dialog to close", lambda: not showing(options))

    act(one(frame, "push button", "Close"), "Press")
    question = wait_for("the close question", lambda: one(frame, "alert", "Confirmation"))
    print("question:", question.name, "-", question.description)
    if question.description != "Do you want to close Rondelo?":
        fail("the question says %r" % question.description)
    try:
        act(one(question, "push button", "OK"), "Press")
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
