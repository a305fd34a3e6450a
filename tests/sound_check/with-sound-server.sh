#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a private sound server whose default sink, rondelo_check, is silent, so
# the game's sounds can be recorded from rondelo_check.monitor without a sound card.
# The server comes back whenever it ends (`pactl exit`), as a desktop's sound server does after a
# restart, until the command is done.
# Exits 77 (skipped) when pulseaudio or parec is missing or the server does not start.
set -uo pipefail
if [ $# -eq 0 ]; then
  echo "usage: with-sound-server.sh COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
source "$(dirname "$0")/../common/need-tools.sh"
need_tools "sound check" pulseaudio parec pactl

home=$(mktemp -d)
chmod 700 "$home"
export HOME=$home XDG_RUNTIME_DIR=$home PULSE_RUNTIME_PATH=$home/pulse
unset PULSE_SERVER
serve() {
  until [ -e "$home/done" ]; do
    pulseaudio --daemonize=no --exit-idle-time=-1 -n -F /dev/null \
      --load="module-null-sink sink_name=rondelo_check" --load=module-native-protocol-unix \
      >>"$home/server.log" 2>&1
  done
}
serve &
server=$!
cleanup() {
  touch "$home/done"
  [ -s "$PULSE_RUNTIME_PATH/pid" ] && kill "$(cat "$PULSE_RUNTIME_PATH/pid")" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "sound check skipped: the sound server did not start"
  cat "$home/server.log"
  exit 77
fi
QT_QPA_PLATFORM=offscreen "$@"
