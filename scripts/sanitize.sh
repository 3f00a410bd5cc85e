#!/usr/bin/env bash
# The sanitizer part of the test command: builds the local service, its tests
# and the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset, folder build-asan), then runs
# the service's tests and every fuzz target for FERROW_FUZZ_SECONDS seconds
# (10 unless set). Any report of either sanitizer, any leak, crash or
# time-out fails. Extra arguments go to ctest (`-L fuzz`, `-R fuzz_csv`);
# `--build-only` builds and stops there (the test command builds beside ctest).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
seconds=${FERROW_FUZZ_SECONDS:-10}
[ -f build-asan/CMakeCache.txt ] || cmake --preset asan >/dev/null
cmake -S . -B build-asan -DFERROW_FUZZ_SECONDS="$seconds" >/dev/null
echo "== sanitizer build"
cmake --build --preset asan
if [ "${1:-}" = --build-only ]; then
  exit 0
fi

supp="$PWD/scripts/sanitizers"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
echo "== sanitizer tests and fuzzing"
jobs=$(nproc)
# The slowest first, as in scripts/ctest.sh: the times of an earlier run, or
# the committed ones of a sanitizer run (tests/ctest-costs-asan.txt).
mkdir -p build-asan/Testing/Temporary
[ -s build-asan/Testing/Temporary/CTestCostData.txt ] || [ ! -f tests/ctest-costs-asan.txt ] ||
  cp tests/ctest-costs-asan.txt build-asan/Testing/Temporary/CTestCostData.txt
exec ctest --test-dir build-asan --output-on-failure -j"$jobs" "$@"
