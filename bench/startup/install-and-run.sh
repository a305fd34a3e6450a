#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game built in BUILD_DIR into BUILD_DIR/bench-install, afresh, and runs the
# start-up bench on it: startup-bench BARE_WINDOW GAME INSTALLED_FOLDER.
#   install-and-run.sh BUILD_DIR STARTUP_BENCH BARE_WINDOW
set -euo pipefail
build=$1 bench=$2 bare=$3
installed=$build/bench-install
rm -rf "$installed"
cmake --install "$build" --prefix "$installed" >/dev/null
exec "$(dirname "$0")/with-display.sh" "$bench" "$bare" "$installed/bin/rondelo" "$installed"
