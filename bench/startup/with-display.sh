#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on the current display, or on a private Xvfb when there is none. The private
# screen is large enough for the game's window at scale 2.
set -euo pipefail
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 2560x1600x24" "$@"
