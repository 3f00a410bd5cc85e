#!/usr/bin/env bash
# Builds and runs the benchmark programs of bench/: every one, or only those
# named first; the other arguments go to each program.
#   bash scripts/bench.sh                                  # every program
#   bash scripts/bench.sh bench_startup bench_orderpage    # these two
#   bash scripts/bench.sh bench_orderpage --benchmark_repetitions=3
set -euo pipefail
cd "$(dirname "$0")/.."
programs=()
while [ $# -gt 0 ] && [[ "$1" == bench_* ]]; do
  programs+=("$1")
  shift
done
if [ ${#programs[@]} -gt 0 ]; then
  bash scripts/build.sh "${programs[@]}"
else
  bash scripts/build.sh
  for b in build/bench/bench_*; do
    [ -x "$b" ] && programs+=("$(basename "$b")")
  done
fi
export QT_QPA_PLATFORM=offscreen
# As root the web engine (the order page's map) starts only without its sandbox.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
[ ${#programs[@]} -gt 0 ] || { echo "No benchmark programs built yet."; exit 0; }
for name in "${programs[@]}"; do
  echo "== $name (load average $(cut -d' ' -f1-3 /proc/loadavg))"
  "build/bench/$name" "$@"
done
