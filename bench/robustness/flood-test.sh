#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Floods the running game's instance socket with callers that connect and send nothing, keeping
# as many connections open as they can for a while, with the game at the usual limit of 1,024
# descriptors. Prints the connections opened, the game's processor use meanwhile, and, still
# during the flood, whether a later start reached the game and whether a SIGTERM ended it and
# wrote the score table.
# usage: flood-test.sh RONDELO LANG_DIR [SECONDS]
set -uo pipefail
game=$1 lang=$2 seconds=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/game-tree.sh"
make_game_tree "$work/game" "$game" "$lang"

(ulimit -n 1024 && exec "$work/game/bin/rondelo") >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do
  [ -e "$player/wyniki.dat" ] && break
  sleep 0.05
done
socket=$(instance_socket "$player")
sleep 0.5
rm -f "$player/wyniki.dat"

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# The flood holds more connections than the game may have descriptors, and goes on until the
# game has been asked to end.
(ulimit -n 4096 && exec python3 - "$socket" $((seconds + 4)) >"$work/opened" <<'PY'
import socket, sys, time
path, seconds = "\0" + sys.argv[1], float(sys.argv[2])
held, opened, end = [], 0, time.monotonic() + seconds
while time.monotonic() < end:
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.setblocking(False)
    try:
        s.connect(path)
        held.append(s)
        opened += 1
    except OSError:
        s.close()
        time.sleep(0.001)
    if len(held) > 3000:  # stays under this side's own descriptor limit
        held.pop(0).close()
print(opened)
PY
) &
flood=$!
sleep 0.5
before=$(ticks)
sleep "$seconds"
after=$(ticks)
cpu=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
  'BEGIN { printf "%.1f", 100 * t / hz / s }')

timeout 5 "$work/game/bin/rondelo" >/dev/null 2>&1
reached=$([ $? -eq 0 ] && echo yes || echo no)

kill -TERM "$pid"
for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
ended=$(kill -0 "$pid" 2>/dev/null && echo no || echo yes)
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
wait "$flood"
opened=$(cat "$work/opened")
written=$([ -s "$player/wyniki.dat" ] && echo yes || echo no)
echo "flood test: $opened connections opened in $((seconds + 4)) s, game used $cpu % of a core," \
  "during the flood a later start reached it: $reached, SIGTERM ended it: $ended and wrote the" \
  "scores: $written"
[ "$written" = yes ]
