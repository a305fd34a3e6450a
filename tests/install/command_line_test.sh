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

# No display: one clear line and a failure, not an abort.
home=$(mktemp -d); trap 'rm -rf "$home"' EXIT
out=$(HOME=$home XDG_CONFIG_HOME= XDG_DATA_HOME= nodisplay "$game" 2>&1); rc=$?
[ $rc -eq 1 ] || fail "no display: exit $rc ($out)"
[ "$out" = "rondelo: cannot open the display: DISPLAY is not set" ] || fail "no display said: $out"
# A display whose socket lies in an empty folder of our own: no X server can be behind it.
nowhere="$home/no-display:0"
out=$(HOME=$home nodisplay env DISPLAY="$nowhere" "$game" 2>&1); rc=$?
[ $rc -eq 1 ] && [ "$out" = "rondelo: cannot open the display \"$nowhere\"" ] \
  || fail "unreachable display: $rc $out"
echo "command line answers without a display"
