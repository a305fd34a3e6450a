#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target built in BUILD_FOLDER/fuzz for SECONDS each, starting from its seed
# corpus. Fails on a crash, a broken property, a leak, an input taking over 5 s or a run using
# over 512 MB. Found inputs are kept in BUILD_FOLDER/fuzz-corpus, failures in
# BUILD_FOLDER/fuzz-artifacts.
# The slowest real input takes under 0.1 s alone but over 1 s on a busy machine; 5 s still
# catches a hang, and the run's length stays set by SECONDS alone.
set -euo pipefail

build=${1:?usage: run-fuzz.sh BUILD_FOLDER SECONDS}
seconds=${2:?usage: run-fuzz.sh BUILD_FOLDER SECONDS}
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

failed=()
for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  log="$build/fuzz-$name.log"
  if "$target" "$corpus" "$source_dir/fuzz/corpus/$name" \
      -max_total_time="$seconds" -timeout=5 -rss_limit_mb=512 -detect_leaks=1 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$name-" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    printf '%-20s passed, %s executions in %s s\n' "$name" "$runs" "$seconds"
  else
    printf '%-20s FAILED, see %s\n' "$name" "$log"
    tail -n 30 "$log"
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzz targets failed: ${failed[*]}" >&2
  exit 1
fi
