#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One game per player folder, as a player meets it on a desktop of its own (a private Xvfb).
# Whatever run-time folder a later start has (set, unset, another private one, or the game's
# folder in it removed) and whatever path leads it to the player folder (a link, a bind mount),
# it brings the running game to the front and ends, adding no window. With the running game
# stopped, a later start shows why in a window of its own within 3 s and fails once it is closed.
# Exits 77 (skipped) where Xvfb or xdotool is missing.
#   instance_test.sh GAME LANG_DIR
set -uo pipefail
game=$1 lang=$2
source "$(dirname "$0")/../common/need-tools.sh"
need_tools "instance test" Xvfb xdotool

work=$(mktemp -d)
chmod 700 "$work"
pids=()
mounted=
cleanup() {
  [ -n "$mounted" ] && umount "$mounted"
  for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "instance test skipped: Xvfb did not start"; exit 77; }
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

# The game as installed, with the player's folders and two private run-time folders beside it.
mkdir -p "$work/bin" "$work/share/rondelo" "$work/home/data" "$work/run" "$work/run2" "$work/mnt"
chmod 700 "$work/run" "$work/run2"
cp "$game" "$work/bin/rondelo"
cp -r "$lang" "$work/share/rondelo/lang"
ln -s "$work/home/data" "$work/link"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export XDG_RUNTIME_DIR=$work/run
# A start without a run-time folder gets Qt's stand-in, made in the temporary folder: this one.
mkdir "$work/tmp"
export TMPDIR=$work/tmp
# Under the sanitizers a start takes a few times as long; and libxkbcommon-x11 reads a keymap name
# with strndup past its end when the game connects to the X server, which strict string checks
# stop at: the other checks stay.
limit_ms=3000
if [ -n "${ASAN_OPTIONS:-}" ]; then
  limit_ms=8000
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

windows() { xdotool search --onlyvisible --name '^Rondelo 2\.0$' 2>/dev/null | wc -l; }

"$work/bin/rondelo" >"$work/first.log" 2>&1 &
first=$!
pids+=($first)
for _ in $(seq 100); do [ "$(windows)" -ge 1 ] && break; sleep 0.1; done
[ "$(windows)" -eq 1 ] || fail "the first start shows $(windows) windows: $(cat "$work/first.log")"

# Each row: how the start differs, then what is done before it.
starts=0
while IFS='|' read -r how before; do
  [ -n "$before" ] && eval "$before"
  [ "$how" = bind ] && [ -z "$mounted" ] && continue  # a bind mount needs privileges
  case $how in
    set) settings=(XDG_RUNTIME_DIR="$work/run") ;;
    unset) settings=(-u XDG_RUNTIME_DIR) ;;
    other) settings=(XDG_RUNTIME_DIR="$work/run2") ;;
    link) settings=(XDG_DATA_HOME="$work/link") ;;
    bind) settings=(XDG_DATA_HOME="$work/mnt") ;;
  esac
  env "${settings[@]}" timeout 10 "$work/bin/rondelo" >"$work/later.log" 2>&1
  rc=$?
  starts=$((starts + 1))
  [ $rc -eq 0 ] || fail "start $starts ($how) ended with $rc: $(cat "$work/later.log")"
  kill -0 "$first" 2>/dev/null || fail "start $starts ($how) ended the first game"
  [ "$(windows)" -eq 1 ] || fail "start $starts ($how) left $(windows) windows"
done <<EOF_STARTS
set|
unset|
other|
set|
unset|
other|
unset|
set|
other|
unset|
link|
bind|mount --bind "$work/home/data" "$work/mnt" 2>/dev/null && mounted=$work/mnt
set|rm -rf "$work/run/rondelo"
unset|rm -rf "$work/run/rondelo"
EOF_STARTS

# A stopped game cannot answer: the later start says so in a window of its own, and fails once
# the player has closed it.
kill -STOP "$first"
started=$(now_ms)
env -u XDG_RUNTIME_DIR "$work/bin/rondelo" >"$work/stopped.log" 2>&1 &
late=$!
pids+=($late)
box=
for _ in $(seq 200); do
  box=$(xdotool search --onlyvisible --pid "$late" 2>/dev/null | head -n1)
  [ -n "$box" ] && break
  sleep 0.05
done
shown_ms=$(($(now_ms) - started))
[ -n "$box" ] || fail "no message window: $(cat "$work/stopped.log")"
[ "$shown_ms" -le "$limit_ms" ] || fail "the message window took $shown_ms ms"
grep -q "does not respond" "$work/stopped.log" || fail "no line on stderr: $(cat "$work/stopped.log")"
xdotool windowfocus --sync "$box" key Return
rc=
for _ in $(seq 100); do
  kill -0 "$late" 2>/dev/null || { wait "$late"; rc=$?; break; }
  sleep 0.05
done
[ "$rc" = 1 ] || fail "the start with the message window ended with '${rc:-nothing}'"
kill -CONT "$first"
timeout 10 "$work/bin/rondelo" >"$work/again.log" 2>&1 || fail "the game, going on, was not reached"
[ "$(windows)" -eq 1 ] || fail "$(windows) windows at the end"

echo "instance test: $starts later starts, 0 second windows$([ -n "$mounted" ] || echo \
  " (no bind mount without privileges)"); with the game stopped, the message window after" \
  "$shown_ms ms and exit 1"
