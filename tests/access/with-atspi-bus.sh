#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Python script in a desktop session of its own, as a screen reader meets the game: a private
# X server (Xvfb), a private session bus and the accessibility bus on it. Nothing reaches the
# desktop this runs on; xdotool types on its keyboard. Exits 77 (skipped) when a piece of the
# session is not installed. With --orca, the screen reader Orca runs in the session too, speaking
# through a speech server whose only voice writes each message with its language, as a line
# "LANGUAGE|TEXT", to the file named by $SPOKEN_LOG.
set -uo pipefail
orca=
if [ "${1:-}" = --orca ]; then
  orca=yes
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: with-atspi-bus.sh [--orca] SCRIPT.py [ARGUMENTS...]" >&2
  exit 2
fi
launcher=/usr/libexec/at-spi-bus-launcher
needed=(Xvfb dbus-daemon "$launcher" xdotool)
[ -n "$orca" ] && needed+=(orca speech-dispatcher)
source "$(dirname "$0")/../common/need-tools.sh"
need_tools "accessibility check" "${needed[@]}"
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

within() {  # TENTHS COMMAND...: whether the command succeeds within TENTHS tenths of a second
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

wait_for_line() {  # FILE: waits until it holds a line, up to 5 s
  within 50 test -s "$1"
}

# The speech server answers on its socket under $XDG_RUNTIME_DIR, where Orca looks for it. It needs
# a sound device even for a voice that makes no sound: ALSA's null device.
start_speech() {
  local conf=$home/speech
  mkdir -p "$conf/modules" "$home/speech-logs"
  export SPOKEN_LOG=$home/spoken.log
  : >"$SPOKEN_LOG"
  printf '%s\n' "LogDir \"$home/speech-logs\"" 'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' \
    'AddModule "capture" "sd_generic" "capture.conf"' 'DefaultModule capture' \
    'DefaultLanguage "en"' >"$conf/speechd.conf"
  # One line a message, never cut at the ends of sentences, with the language it was asked for.
  printf '%s\n' \
    "GenericExecuteSynth \"printf '%s|%s' '\$LANGUAGE' '\$DATA' >>'$SPOKEN_LOG'; echo >>'$SPOKEN_LOG'\"" \
    'GenericMaxChunkLength 100000' 'GenericDelimiters "~"' \
    'GenericLanguage "en" "en" "utf-8"' 'GenericLanguage "pl" "pl" "utf-8"' \
    'AddVoice "en" "MALE1" "en"' 'AddVoice "pl" "MALE1" "pl"' >"$conf/modules/capture.conf"
  speech-dispatcher -C "$conf" -t 0 -s >"$home/speech-logs/server.out" 2>&1 &
  pids+=($!)
  within 50 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" && return 0
  echo "Orca check skipped: the speech server did not start"
  return 1
}

# Orca with settings of its own; it is ready once it has spoken.
start_orca() {
  start_speech || return 1
  export ORCA_DEBUG_LOG=$home/orca-debug.out
  orca --replace -d braille -d braille-monitor -d main-window -d splash-window -u "$home/orca" \
    --debug-file "$ORCA_DEBUG_LOG" >"$home/orca.log" 2>&1 &
  pids+=($!)
  within 150 test -s "$SPOKEN_LOG" && return 0
  echo "Orca check skipped: Orca did not speak"
  cat "$home/orca.log"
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
if [ -n "$orca" ]; then
  start_orca || exit 77
fi
"$python" "$@"
