#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix, checks the desktop files, then plays the part of an
# ordinary user: the installed game starts from a read-only prefix, keeps its files under the
# user's XDG folders and writes nothing into the prefix.
#   install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2

work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

for f in bin/rondelo share/rondelo/lang/English.txt share/rondelo/help/english.htm share/rondelo/help/help.css \
         "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         share/man/man6/rondelo.6.gz share/doc/rondelo/copyright share/doc/rondelo/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  file "$icon" | grep -q "$size x $size" || fail "the ${size}px icon is $(file -b "$icon")"
done
find "$prefix" -path '*/lib*/rondelo/rondelo-sounds.so' | grep -q . \
  || fail "no sound module in a private lib folder"

# A validator that is missing makes the test count as skipped once everything else has passed.
unvalidated=()
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry"
else
  unvalidated+=("desktop entry (desktop-file-validate is missing)")
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic --explain "$prefix/share/metainfo/$app_id.metainfo.xml" \
    || fail "metainfo"
else
  unvalidated+=("metainfo (appstreamcli is missing)")
fi

# The player's side. Root writes through any permission, so the prefix is also compared before
# and after.
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
before=$(snapshot)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

"$prefix/bin/rondelo" >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 1 200); do
  [ -f "$XDG_DATA_HOME/rondelo/wyniki.dat" ] && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log"; fail "the game ended at start"; }
  sleep 0.1
done
[ -f "$XDG_DATA_HOME/rondelo/wyniki.dat" ] || fail "no score table in XDG_DATA_HOME"

# A second start hands over to the first and ends; the first plays on.
timeout 20 "$prefix/bin/rondelo" >"$work/second.log" 2>&1 || { cat "$work/second.log"; fail "second start"; }
kill -0 "$game_pid" 2>/dev/null || fail "the second start ended the first"

# The lock is the player folder itself and the socket has no file: nothing of the game's own
# lies among the player's files or in the run-time folder.
[ ! -e "$XDG_DATA_HOME/rondelo/rondelo.lock" ] && [ ! -e "$XDG_DATA_HOME/rondelo/.instance" ] \
  || fail "lock or socket among the player's files"
[ ! -e "$XDG_RUNTIME_DIR/rondelo" ] || fail "the game's files in the run-time folder"

rm "$XDG_DATA_HOME/rondelo/wyniki.dat"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "SIGTERM ended the game with $status"; }
[ -f "$XDG_DATA_HOME/rondelo/wyniki.dat" ] || fail "SIGTERM did not write the score table"
grep -q "Cannot" "$work/game.log" && fail "file errors: $(cat "$work/game.log")"

after=$(snapshot)
[ "$before" = "$after" ] || fail "the prefix changed: $(diff <(echo "$before") <(echo "$after"))"
[ ! -e "$HOME/.config" ] && [ ! -e "$HOME/.local" ] || fail "XDG variables ignored"
echo "installed game: files under XDG folders, prefix untouched"
if [ ${#unvalidated[@]} -ne 0 ]; then
  echo "skipped: not validated: ${unvalidated[*]}"
  exit 77
fi
