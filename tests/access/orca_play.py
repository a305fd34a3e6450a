# SPDX-License-Identifier: GPL-3.0-or-later
# One whole game with the screen reader Orca listening, from New Game to the high-score list, and
# what Orca said, as a blind player hears it. The moves go through the accessibility bus as a
# screen reader's Press would send them; the keys through the X server. Checks that the board
# speaks one cell an arrow press and that the last move of a top-ten game is followed by the new
# high score with the score. Run by with-atspi-bus.sh --orca, which writes what Orca says to
# $SPOKEN_LOG; prints all Orca said, or writes it to TRANSCRIPT.
#   orca_play.py GAME LANG_FOLDER [TRANSCRIPT]
import collections
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from bus_waits import fail, pump, wait_for

TIMEOUT = 20.0
STEPS = ((0, 1), (1, 0), (0, -1), (-1, 0))
LINES = ((1, 0), (0, 1), (1, 1), (1, -1))


def spoken():
    with open(os.environ["SPOKEN_LOG"], encoding="utf-8") as log:
        return [line.split("|", 1)[-1] for line in log.read().splitlines()]


def quiet(seconds=1.5):
    """Waits until Orca has said nothing for `seconds`; what it said meanwhile."""
    start, count, last = len(spoken()), len(spoken()), time.monotonic()
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump()
        time.sleep(0.05)
        now = len(spoken())
        if now != count:
            count, last = now, time.monotonic()
        elif time.monotonic() - last > seconds:
            break
    return spoken()[start:]


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def find(node, role, name=None):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
        if child.getRoleName() not in ("canvas", "table"):
            found = find(child, role, name)
            if found:
                return found
    return None


def press(node):
    node.queryAction().doAction(0)


def board_colours(table):
    """Each cell's colour name, or None for an empty cell."""
    grid = {}
    for y in range(9):
        for x in range(9):
            match = re.match(r"\w\d+, (.+) ball", table.getAccessibleAt(y, x).name)
            grid[x, y] = match.group(1) if match else None
    return grid


def reachable(grid, start):
    seen, queue = {start}, collections.deque([start])
    while queue:
        x, y = queue.popleft()
        for dx, dy in STEPS:
            cell = (x + dx, y + dy)
            if cell in grid and cell not in seen and grid[cell] is None:
                seen.add(cell)
                queue.append(cell)
    return seen - {start}


def run_through(grid, cell, colour):
    """The longest line of `colour` through `cell` if a ball of it lay there."""
    best = 1
    for dx, dy in LINES:
        length = 1
        for sign in (1, -1):
            x, y = cell[0] + sign * dx, cell[1] + sign * dy
            while grid.get((x, y)) == colour:
                length, x, y = length + 1, x + sign * dx, y + sign * dy
        best = max(best, length)
    return best


def best_move(grid):
    """A move that makes the longest line, as a patient player would pick it."""
    moves = []
    for ball, colour in grid.items():
        if colour is None:
            continue
        without = dict(grid)
        without[ball] = None
        for target in reachable(grid, ball):
            gain = run_through(without, target, colour) - run_through(grid, ball, colour)
            moves.append((min(run_through(without, target, colour), 5), gain, random.random(),
                          ball, target))
    return max(moves)[3:] if moves else None


def main():
    game, lang = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp()
    shutil.copy(game, folder)
    shutil.copytree(lang, os.path.join(folder, "lang"))
    process = subprocess.Popen([os.path.join(folder, os.path.basename(game))])
    try:
        play()
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(folder, ignore_errors=True)
        text = "\n".join(spoken()) + "\n"
        if len(sys.argv) > 3:
            with open(sys.argv[3], "w", encoding="utf-8") as out:
                out.write(text)
        else:
            print(text, end="")


def play():
    random.seed(7)
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the game on the bus",
                   lambda: next((a for a in desktop if a and a.name == "rondelo"), None))
    frame = wait_for("the window", lambda: find(app, "frame", "Rondelo 2.0"))
    window = wait_for("the window on the X server", lambda: subprocess.run(
        ["xdotool", "search", "--name", "^Rondelo 2.0$"], capture_output=True,
        text=True).stdout.split())
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    quiet()

    key("ctrl+n")
    quiet(3.0)
    # Into the board, up to its first row, and six rows down: one cell an arrow press.
    for _ in range(4):
        key("Up")
    quiet(3.0)
    before = len(spoken())
    for _ in range(6):
        key("Down")
        quiet(1.0)
    downs = spoken()[before:]
    print("six Down presses:", downs)
    if len(downs) > 7:
        fail("six Down presses gave %d utterances" % len(downs))

    board = find(frame, "canvas", "Board").queryTable()
    moves = 0
    # Until the board is full.
    while moves < 300:
        move = best_move(board_colours(board))
        if not move:
            break
        (bx, by), (tx, ty) = move
        press(board.getAccessibleAt(by, bx))
        quiet(0.5)
        press(board.getAccessibleAt(ty, tx))
        quiet(1.0)
        moves += 1
    print("moves played:", moves)
    wait_for("the end of the game", timeout=TIMEOUT, probe=lambda: any(
        panel.getState().contains(pyatspi.STATE_SHOWING)
        for panel in (find(frame, "dialog", "New High Score!"), find(frame, "alert"))
        if panel))
    quiet(3.0)
    last_move = max(i for i, line in enumerate(spoken()) if " moved from " in line)
    after = spoken()[last_move:]
    entry = next((i for i, line in enumerate(after) if "New High Score!" in line), None)
    if entry is None:
        fail("no \"New High Score!\" after the last move: %s" % after)
    if not re.search(r"(Score|score).? \d+", " ".join(after[:entry + 3])):
        fail("the new high score comes without the score: %s" % after[:entry + 3])

    # A name, Enter, and the list read a row at a time.
    subprocess.run(["xdotool", "type", "--delay", "100", "Orca"], check=True)
    quiet()
    key("Return")
    quiet()
    for _ in range(2):
        key("Down")
        quiet(1.0)


if __name__ == "__main__":
    main()
