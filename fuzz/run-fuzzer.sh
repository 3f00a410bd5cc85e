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
exec "$program" "${common[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work/found" "$seeds"
