#!/usr/bin/env bash
# run-fuzzer.sh <program> <seconds> <work folder> <seed folder> [<regressions folder>]
# Replays the seeds and the kept regressions once each, then fuzzes for the
# given time from the seeds and what earlier runs found. Any crash, leak,
# undefined behaviour, time-out (5 s an input) or memory blow-up (2 GB) fails.
set -euo pipefail
program=$1 seconds=$2 work=$3 seeds=$4 regressions=${5:-}
mkdir -p "$work/found" "$work/artifacts"
replay=("$seeds")
[ -n "$regressions" ] && [ -d "$regressions" ] && replay+=("$regressions")
common=(-timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=2048 -artifact_prefix="$work/artifacts/")
# Replaying runs every file once, without mutation.
"$program" "${common[@]}" -runs=0 "${replay[@]}" 2>"$work/replay.log" || { cat "$work/replay.log"; exit 1; }
# The test command's run is the same on every machine: a fixed seed, a fixed
# number of inputs (about as many as the given seconds take here) and a fresh
# folder for what it finds, so that a red run is a fault to mend, never luck.
# FERROW_FUZZ_RANDOM=1 (scripts/fuzz.sh) fuzzes for the time instead, from a
# random seed and what earlier runs found.
if [ "${FERROW_FUZZ_RANDOM:-0}" = 1 ]; then
  exec "$program" "${common[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work/found" "$seeds"
fi
# Qt's hashes are seeded at random and a target's clock follows the machine's:
# both are fixed so that one seed makes one run.
export QT_HASH_SEED=0 TZ=UTC LANG=C.UTF-8
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$program" "${common[@]}" -seed=1 -runs=$((seconds * 2000)) -print_final_stats=1 "$fresh" "$seeds"
