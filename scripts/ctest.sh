#!/usr/bin/env bash
# ctest as the test command runs it: headless with the offscreen platform, a
# fresh runtime folder, inside a D-Bus session with an unlocked gnome-keyring
# for the keychain tests, as many programs at once as the processors and the
# memory allow, the slowest first.
# Arguments go to ctest (`bash scripts/ctest.sh -R payruns`). The build must
# be there (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
dbus-run-session -- sh -c '
  export XDG_DATA_HOME=$(mktemp -d)
  printf %s ferrow-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  # As many programs at once as there are processors, while the memory
  # holds them: a page test with its service and its web engine takes up
  # to about 600 MB, and 2 GB stay for the rest of the machine (a machine
  # short of memory makes the page tests miss their input).
  # FERROW_TEST_JOBS sets the number.
  jobs=$(nproc)
  memory_mb=$(awk "/^MemAvailable:/ { print int(\$2 / 1024) }" /proc/meminfo)
  by_memory=$(( (memory_mb - 2048) / 600 ))
  [ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
  [ "$jobs" -ge 1 ] || jobs=1
  jobs=${FERROW_TEST_JOBS:-$jobs}
  # The slowest programs first (their times of an earlier run, or the
  # committed ones of tests/ctest-costs.txt), so that none starts last.
  mkdir -p build/Testing/Temporary
  [ -s build/Testing/Temporary/CTestCostData.txt ] || [ ! -f tests/ctest-costs.txt ] ||
    cp tests/ctest-costs.txt build/Testing/Temporary/CTestCostData.txt
  echo "ctest: $jobs programs at once"
  # The web engines resource: the main page test runs while no other client
  # program does (tests/CMakeLists.txt). ctest 3.25 takes the file only as
  # the next argument (with "=" the option is ignored), read from the build
  # folder unless its path is whole.
  if [ -f build/ctest-resources.json ]; then
    exec ctest --test-dir build --output-on-failure -j"$jobs" \
      --resource-spec-file "$PWD/build/ctest-resources.json" "$@"
  fi
  exec ctest --test-dir build --output-on-failure -j"$jobs" "$@"
' ctest "$@"
