#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new player's way through the README on a bare Debian 12, as an ordinary user with sudo (run
# there by clean-system.sh): each command exactly as the README gives it, and a look at what
# it left. Fails when a command fails, when any test is skipped, or when the README no longer
# gives a command.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs COMMAND as the README gives it (an indented line, comments after it aside).
readme() {
  sed -n '/^    /{s/^    //;s/  *#.*$//;p}' README.md | grep -qxF -- "$1" \
    || { echo "FAIL: the README no longer gives: $1" >&2; exit 1; }
  echo "== $1"
  local start=$SECONDS
  bash -c "$1"
  echo "== $1: $((SECONDS - start)) s"
}
fail() { echo "FAIL: $*" >&2; exit 1; }

readme "sudo apt update && sudo apt install git make"

# `make run` builds and starts the game; here it runs on Qt's offscreen screen and is asked to
# end, as a desktop ending the session would, once it has stayed up for a few seconds.
export QT_QPA_PLATFORM=offscreen
readme "make run" &
runner=$!
# This system's processes are all ours: the game is the one named rondelo.
game=
while [ -z "$game" ]; do
  kill -0 "$runner" 2>/dev/null || { wait "$runner" || true; fail "make run ended before the game ran"; }
  game=$(grep -lx rondelo /proc/[0-9]*/comm 2>/dev/null | head -n 1 | cut -d/ -f3 || true)
  [ -n "$game" ] || sleep 1
done
sleep 5
kill -0 "$game" 2>/dev/null || fail "the game ended by itself at start"
kill -TERM "$game"
wait "$runner" || fail "make run: the game did not end cleanly"
unset QT_QPA_PLATFORM

readme "cmake --install build --prefix ~/.local"
[ "$(~/.local/bin/rondelo --version)" = "rondelo 2.0" ] || fail "the installed game does not start"

# Qt makes /tmp/runtime-USER where no run-time folder is set, as here; the tests make their own.
rm -rf "/tmp/runtime-$USER"
readme "make test" 2>&1 | tee "$work/test.log"
grep -q "The following tests did not run" "$work/test.log" && fail "tests were skipped"
[ ! -e "/tmp/runtime-$USER" ] || fail "the tests left /tmp/runtime-$USER behind"

readme "make package"
# Debian's optimisation level holds in every compile of the package.
levels=$(grep -ohE ' -O[0-9s]? ' build-package/compile_commands.json | sort -u | tr -d ' ')
[ "$levels" = "$(dpkg-buildflags --get CXXFLAGS | grep -oE -- '-O[0-9s]?')" ] \
  || fail "the package is compiled with $levels"
readme "sudo apt install ./build-package/rondelo_2.0_amd64.deb"
[ "$(/usr/games/rondelo --version)" = "rondelo 2.0" ] || fail "the packaged game does not start"
readme "sudo apt remove rondelo"
