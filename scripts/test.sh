#!/usr/bin/env bash
# The test command: installs what is missing, builds, lints every QML module
# and runs every test through ctest, headless (offscreen platform) inside a
# D-Bus session with an unlocked gnome-keyring for the keychain tests. Then
# the local service and its tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer, and every fuzz target for a few seconds
# (scripts/sanitize.sh): any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
# The two build folders and the compiler cache take about 6 GB on a fresh
# clone: say so before a full disk stops the build half-way.
free_kb=$(df -Pk . | awk 'NR == 2 { print $4 }')
echo "== free disk: $((free_kb / 1024 / 1024)) GB"
if [ "$free_kb" -lt $((7 * 1024 * 1024)) ]; then
  echo "warning: less than 7 GB free here; a fresh clone's build may stop on a full disk" >&2
fi
bash scripts/build.sh
echo "== build: $((SECONDS - started)) s"

# The sanitizer build needs nothing of the client: it compiles beside the
# client's tests, on what their waits leave of the processors, at a lower
# priority and with eight compilers, so that the page tests keep their pace and
# the machine its memory.
asan_build=
far_run=
# Everything the tests leave in the temporary folder (the D-Bus session's and
# keyring's folders, the test programs' files, the scratch folders of
# services killed with their test program) goes into one folder of this run,
# removed when the command ends however it ends.
run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/ferrow-tests.XXXXXX")
finish() {
  [ -z "$asan_build" ] || kill -- "-$asan_build" 2>/dev/null || true
  [ -z "$far_run" ] || kill -- "-$far_run" 2>/dev/null || true
  rm -rf "$run_tmp"
}
trap finish EXIT
export TMPDIR="$run_tmp"
if [ $# -eq 0 ]; then
  # A session of its own, so that it can be stopped whole.
  CMAKE_BUILD_PARALLEL_LEVEL=8 setsid nice -n 10 bash scripts/sanitize.sh --build-only >/dev/null 2>&1 &
  asan_build=$!
fi

echo "== qmllint"
cmake --build build --target all_qmllint
echo "== qmllint done: $((SECONDS - started)) s"

echo "== ctest"
bash scripts/ctest.sh "$@"
echo "== ctest done: $((SECONDS - started)) s"

# Extra arguments select client tests only; the sanitizer run comes with the whole command.
if [ $# -eq 0 ]; then
  # What the build beside ctest has not finished compiles on every core now
  # (a compile error shows there).
  kill -- "-$asan_build" 2>/dev/null || true
  wait "$asan_build" 2>/dev/null || true
  asan_build=
  # The service's tests and the suites whose figures follow the date (pay
  # runs, settlements, charges, reports, invoicing, ELD logs, scheduled jobs)
  # once more on a day far from today: the last evening of the month seven
  # months on, when it is already the next day in UTC. They run on the
  # client's build beside the sanitizer stage, which builds and runs its own;
  # their report follows the sanitizers'.
  far_day="$(date -d "$(date +%Y-%m-01) +8 month -1 day" +%Y-%m-%d) 23:30"
  far_log="$run_tmp/far-day.log"
  setsid bash scripts/test-any-day.sh "$far_day" -- -R "$(grep -v '^#' tests/date-following-tests.txt | paste -sd'|')" \
    >"$far_log" 2>&1 &
  far_run=$!
  bash scripts/sanitize.sh
  echo "== sanitizers done: $((SECONDS - started)) s"
  far_status=0
  wait "$far_run" || far_status=$?
  far_run=
  cat "$far_log"
  [ "$far_status" -eq 0 ] || { echo "== the far day failed" >&2; exit "$far_status"; }
  echo "== all done: $((SECONDS - started)) s"
fi
