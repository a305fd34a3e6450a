#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The target `make run` builds holds the game, its sound module and its files, and no test.
#   game_target_test.sh BUILD_DIR NINJA
set -uo pipefail
build=$1 ninja=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $ninja == *ninja* ]] || { echo "not a Ninja build; nothing to check"; exit 0; }
direct=$("$ninja" -C "$build" -t query game 2>&1) || fail "no target game: $direct"
for needed in rondelo rondelo-sounds.so game_files; do
  grep -qx -- "    $needed" <<<"$direct" || fail "game lacks $needed"
done
inputs=$("$ninja" -C "$build" -t inputs game)
tests=$(grep -E '(^|/)(engine|storage|ui|ui_hidpi|asset)_tests$|sound-check$' <<<"$inputs")
[ -z "$tests" ] || fail "game builds tests: $tests"
echo "make run builds the game alone"
