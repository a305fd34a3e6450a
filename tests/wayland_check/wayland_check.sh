#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts weston's headless compositor in a private runtime folder, runs the game on it, takes a
# screenshot and checks that the desktop shows beside the window's outline and the game inside.
#   wayland_check.sh wayland|xwayland GAME OUTLINE_CHECK QT_WAYLAND_PLUGIN
# wayland: the game as a native Wayland client; xwayland: as an X11 client of weston's XWayland.
# Exits 77 (skipped) when weston, its screenshooter, XWayland or Qt's Wayland plugin is missing
# or the compositor does not start. The game only ever sees the display this script started.
set -uo pipefail
mode=$1 game=$2 checker=$3 wayland_plugin=$4
desktop_colour='#4080c0'

skip() { echo "wayland check skipped: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../common/need-tools.sh"
need_tools "wayland check" weston weston-screenshooter
case $mode in
  wayland) [ -e "$wayland_plugin" ] || skip "Qt's Wayland plugin (qt6-wayland) is not installed" ;;
  xwayland) command -v Xwayland >/dev/null 2>&1 || skip "Xwayland is not installed" ;;
  *) echo "usage: wayland_check.sh wayland|xwayland GAME OUTLINE_CHECK QT_WAYLAND_PLUGIN" >&2
     exit 2 ;;
esac

work=$(mktemp -d)
chmod 700 "$work"
mkdir -m 700 "$work/runtime" "$work/shots"
weston_pid= game_pid=
stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  stop "$game_pid"
  stop "$weston_pid"
  rm -rf "$work"
}
trap cleanup EXIT
show_logs() { for log in "$work"/*.log; do echo "--- $log"; tail -n 20 "$log"; done; }

# Under the sanitizers: libxkbcommon copies XKB names with strndup from X replies, which are not
# NUL-terminated, as strndup allows; the strict string check would stop the game there.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0

# Nothing of the caller's session: no display, no sound server, the player's folders fresh.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM PULSE_SERVER
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/config \
  XDG_DATA_HOME=$work/data QT_SCALE_FACTOR=1 QT_AUTO_SCREEN_SCALE_FACTOR=0
mkdir -p "$HOME"
# A copy of its own, as the build tree's copy keeps its files (and its one-game lock) beside it.
mkdir "$work/game"
cp "$game" "$work/game/rondelo" && cp -r "$(dirname "$game")/lang" "$work/game/" \
  || fail "cannot copy the game"
game=$work/game/rondelo

# A desktop of one plain colour without a panel, so that what lies beside the outline is known.
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-image=$work/no-background
background-color=0xff${desktop_colour#\#}
panel-position=none
INI
extra=()
if [ "$mode" = xwayland ]; then
  extra=(--xwayland)
  # Weston's XWayland listens in the X servers' shared socket folder and fails without it. A
  # booted desktop has it (systemd-tmpfiles makes it); a fresh container, a build machine or CI
  # may not, until some X server has run: make it as those would.
  [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || [ -d /tmp/.X11-unix ] \
    || fail "cannot make /tmp/.X11-unix for XWayland"
fi
socket=rondelo-check
# Under `timeout`, so that neither the compositor nor the game outlives a test that is killed.
timeout 100 weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket=$socket --config="$work/weston.ini" --debug --log="$work/weston.log" "${extra[@]}" \
  >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { show_logs; skip "weston did not start"; }

if [ "$mode" = wayland ]; then
  WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland timeout 90 "$game" >"$work/game.log" 2>&1 &
else
  for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
    [ -n "$display" ] && break
    sleep 0.1
  done
  [ -n "$display" ] || { show_logs; skip "weston's XWayland did not start"; }
  DISPLAY=$display QT_QPA_PLATFORM=xcb timeout 90 "$game" >"$work/game.log" 2>&1 &
fi
game_pid=$!

# The window takes a moment to appear: screenshots until the checker finds it.
result=3
for _ in $(seq 40); do
  kill -0 "$game_pid" 2>/dev/null || { show_logs; fail "the game ended"; }
  rm -f "$work"/shots/*
  (cd "$work/shots" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) >/dev/null 2>&1
  shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)
  if [ -n "$shot" ]; then
    QT_QPA_PLATFORM=offscreen "$checker" "$shot" "$desktop_colour" >"$work/check.txt" 2>&1
    result=$?
    [ $result -eq 3 ] || break
  fi
  sleep 0.5
done
cat "$work/check.txt" 2>/dev/null
# A developer may keep the last screenshot to look at.
if [ -n "${RONDELO_KEEP_SHOT:-}" ] && [ -n "${shot:-}" ]; then cp "$shot" "$RONDELO_KEEP_SHOT"; fi
if [ $result -eq 0 ]; then
  echo "$mode: the desktop shows beside the outline, the game inside"
  exit 0
fi
show_logs
fail "$mode: the window's outline is not as drawn"
