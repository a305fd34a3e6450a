#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills the file writes, and then the game itself, at random moments and counts what is left:
# torn or empty files (must be 0), temporary files left by a kill (stray), and those still there
# after the next start (left, must be 0).
# usage: kill-test.sh FILE_WRITER_LOOP RONDELO LANG_DIR [KILLS]
set -uo pipefail
writer=$1 game=$2 lang=$3 kills=${4:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/game-tree.sh"

random_ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

torn=0 stray=0 left=0
for _ in $(seq "$kills"); do
  "$writer" write "$work/files" &
  pid=$!
  sleep "$(random_ms $((RANDOM % 60 + 1)))"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  read -r _ t _ s _ l < <("$writer" check "$work/files")
  torn=$((torn + t)) stray=$((stray + s)) left=$((left + l))
done
echo "kill test, file writes: $kills kills, torn or empty $torn, stray $stray, left after the start-up clean $left"

make_game_tree "$work/game" "$game" "$lang"
"$work/game/bin/rondelo" >/dev/null 2>&1 &
pid=$!
sleep 2
kill -TERM "$pid"
wait "$pid"
reference=$(od -An -tx1 "$player/wyniki.dat")
gameKills=$((kills / 3)) gameTorn=0 gameStray=0
for i in $(seq "$gameKills"); do
  # Every other start makes the table afresh; every start ends by writing it.
  [ $((i % 2)) -eq 0 ] && rm -f "$player/wyniki.dat"
  before=$(count_strays)
  "$work/game/bin/rondelo" >/dev/null 2>&1 &
  pid=$!
  sleep "$(random_ms $((RANDOM % 700)))"
  kill -TERM "$pid" 2>/dev/null
  sleep "$(random_ms $((RANDOM % 4)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -e "$player/wyniki.dat" ] && [ "$(od -An -tx1 "$player/wyniki.dat")" != "$reference" ]; then
    gameTorn=$((gameTorn + 1))
  fi
  after=$(count_strays)
  [ "$after" -gt "$before" ] && gameStray=$((gameStray + after - before))
done
"$work/game/bin/rondelo" >/dev/null 2>&1 &
pid=$!
sleep 2
gameLeft=$(count_strays)
kill -TERM "$pid"
wait "$pid"
echo "kill test, the game: $gameKills kills, torn or empty $gameTorn, stray $gameStray, left after the next start $gameLeft"
[ "$torn" -eq 0 ] && [ "$left" -eq 0 ] && [ "$gameTorn" -eq 0 ] && [ "$gameLeft" -eq 0 ]
