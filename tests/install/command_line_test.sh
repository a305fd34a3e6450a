#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line answers on the terminal without any display.
#   command_line_test.sh GAME
set -uo pipefail
game=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

out=$(nodisplay "$game" --help 2>&1); rc=$?
[ $rc -eq 0 ] && grep -q -- "--version" <<<"$out" || fail "--help: $rc $out"
out=$(nodisplay "$game" --version 2>&1); rc=$?
[ $rc -eq 0 ] && [ "$out" = "rondelo 2.0" ] || fail "--version: $rc $out"
out=$(nodisplay "$game" --bogus 2>&1); rc=$?
[ $rc -eq 2 ] && grep -q "^Usage: rondelo" <<<"$out" && grep -q "bogus" <<<"$out" \
  || fail "unknown option: $rc $out"
out=$(nodisplay "$game" stray 2>&1); rc=$?
[ $rc -eq 2 ] || fail "stray argument: $rc $out"

# No display: one clear line naming what was missing, and a failure, not an abort. The runtime
# folder is an empty one of the test's own, so no compositor of the machine can answer.
home=$(mktemp -d); trap 'rm -rf "$home"' EXIT
# A display whose socket lies in an empty folder of our own: no X server can be behind it.
nowhere="$home/no-display:0"
while IFS='|' read -r settings expected; do
  out=$(HOME=$home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_RUNTIME_DIR=$home nodisplay \
        env $settings "$game" 2>&1 </dev/null); rc=$?
  [ $rc -eq 1 ] && [ "$out" = "$expected" ] || fail "no display with '$settings': exit $rc ($out)"
done <<EOF_CASES
|rondelo: cannot open the display: DISPLAY is not set
DISPLAY=$nowhere|rondelo: cannot open the display "$nowhere"
QT_QPA_PLATFORM=xcb|rondelo: cannot open the display: DISPLAY is not set
QT_QPA_PLATFORM=wayland|rondelo: cannot open the display: WAYLAND_DISPLAY is not set
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=rondelo-none|rondelo: cannot open the display "rondelo-none"
EOF_CASES
echo "command line answers without a display"
