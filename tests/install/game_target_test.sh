#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The target `make run` builds holds the game, its sound module, its files and what the install
# copies, and no test.
#   game_target_test.sh BUILD_DIR NINJA
set -uo pipefail
build=$1 ninja=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $ninja == *ninja* ]] || { echo "not a Ninja build; nothing to check"; exit 0; }
direct=$("$ninja" -C "$build" -t query game 2>&1) || fail "no target game: $direct"
for needed in rondelo rondelo-sounds.so game_files; do
  grep -qx -- "    $needed" <<<"$direct" || fail "game lacks $needed"
done
# Every file the target stands on, however deep: the nodes of its graph.
inputs=$("$ninja" -C "$build" -t graph game | sed -n 's/^"0x[0-9a-f]*" \[label="\([^"]*\)"\]$/\1/p')
tests=$(grep -E '(^|/)(engine|storage|ui|ui_hidpi|asset)_tests$|sound-check$' <<<"$inputs")
[ -z "$tests" ] || fail "game builds tests: $tests"

# What `cmake --install` copies out of the build tree is built with the game too, so that the
# install line works after `make run`: every build output at or under a copied path.
copied=$(find "$build" -name cmake_install.cmake -exec grep -ohE "\"$build/[^\"$]*\"" {} + |
  sed "s|^\"$build/||; s|/*\"\$||" | grep -v 'cmake_install.cmake$' | sort -u)
[ -n "$copied" ] || fail "no installed file from the build tree found"
outputs=$("$ninja" -C "$build" -t targets all | sed 's/: [^:]*$//')
unbuilt=$(awk 'FILENAME == ARGV[1] { copied[$0] = 1; next }
               FILENAME == ARGV[2] { built[$0] = 1; next }
               { for (path in copied)
                   if (($0 == path || index($0, path "/") == 1) && !($0 in built)) print $0 }' \
  <(echo "$copied") <(echo "$inputs") <(echo "$outputs"))
[ -z "$unbuilt" ] || fail "cmake --install copies what make run does not build: $unbuilt"
echo "make run builds the game alone, and all that cmake --install copies"
