# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts that drive outside programs: a check that cannot run here is
# skipped (exit 77, which ctest counts as skipped, and CI's bare system as a failure).
#   need_tools "CHECK NAME" TOOL...
need_tools() {
  local check=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$check skipped: $tool is not installed"; exit 77; }
  done
}
