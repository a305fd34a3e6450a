#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Python script in a desktop session of its own, as a screen reader meets the game: a private
# X server (Xvfb), a private session bus and the accessibility bus on it. Nothing reaches the
# desktop this runs on; xdotool types on its keyboard. Exits 77 (skipped) when a piece of the
# session is not installed.
set -uo pipefail
if [ $# -eq 0 ]; then
  echo "usage: with-atspi-bus.sh SCRIPT.py [ARGUMENTS...]" >&2
  exit 2
fi
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-daemon "$launcher" xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "accessibility check skipped: $tool is not installed"
    exit 77
  fi
done
# The system's Python carries the Debian bindings, whatever other Python comes first.
python=
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [ -z "$python" ]; then
  echo "accessibility check skipped: python3-pyatspi is not installed"
  exit 77
fi

home=$(mktemp -d)
chmod 700 "$home"
export HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY
pids=()
cleanup() {
  # The newest first: the accessibility bus before the session bus it is registered on.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$home"
}
trap cleanup EXIT

wait_for_line() {  # FILE: waits until it holds a line, up to 5 s
  for _ in $(seq 50); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$home/display" 2>"$home/xvfb.log" &
pids+=($!)
if ! wait_for_line "$home/display"; then
  echo "accessibility check skipped: Xvfb did not start"
  cat "$home/xvfb.log"
  exit 77
fi
export DISPLAY=":$(head -n1 "$home/display")"

dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$home/bus" 2>"$home/dbus.log" &
pids+=($!)
if ! wait_for_line "$home/bus"; then
  echo "accessibility check skipped: the session bus did not start"
  exit 77
fi
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$home/bus")
export DBUS_SESSION_BUS_ADDRESS

"$launcher" --launch-immediately >"$home/launcher.log" 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# Under the sanitizers: libxkbcommon-x11 reads a keymap name with strndup past its end when the
# game connects to the X server, which strict string checks stop at; the other checks stay.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
"$python" "$@"
