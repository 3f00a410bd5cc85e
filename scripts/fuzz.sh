#!/usr/bin/env bash
# Fuzzes longer than the test command does: one target or all of them, for
# the given seconds each (default 600), from the committed seeds and what
# earlier runs found (build-asan/fuzz/<name>/found). A crash, leak, time-out
# or sanitizer report stops the target and leaves its input in
# build-asan/fuzz/<name>/artifacts/.
#   bash scripts/fuzz.sh                 # every target, 10 minutes each
#   bash scripts/fuzz.sh filter 3600     # the filter compiler for an hour
# Targets: the folders of fuzz/ (csv xlsx jsonbody filter multipart rateconf
# htmlsanitizer markdown updatefeed quickbooks listreply).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
[ -f build-asan/CMakeCache.txt ] || cmake --preset asan >/dev/null
if [ $# -gt 0 ] && [ -d "fuzz/$1" ]; then
  targets=("$1")
  shift
else
  targets=()
  for dir in fuzz/*/; do [ -d "$dir/corpus" ] && targets+=("$(basename "$dir")"); done
fi
seconds=${1:-600}
cmake --build --preset asan --target "${targets[@]/#/fuzz_}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for name in "${targets[@]}"; do
  echo "== fuzz_$name for $seconds s"
  FERROW_FUZZ_RANDOM=1 fuzz/run-fuzzer.sh "build-asan/fuzz/fuzz_$name" "$seconds" "build-asan/fuzz/$name" \
    "fuzz/$name/corpus" "fuzz/$name/regressions"
done
