#!/usr/bin/env bash
# ctest as the test command runs it: headless with the offscreen platform, a
# fresh runtime folder, inside a D-Bus session with an unlocked gnome-keyring
# for the keychain tests, at most eight programs at once, the slowest first.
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
  # At most eight programs at once: the page tests start web engines and
  # time their input, and a machine short of memory makes them miss.
  jobs=$(nproc); [ "$jobs" -gt 8 ] && jobs=8
  # The slowest programs first (their times of an earlier run, or the
  # committed ones of tests/ctest-costs.txt), so that none starts last.
  mkdir -p build/Testing/Temporary
  [ -s build/Testing/Temporary/CTestCostData.txt ] || [ ! -f tests/ctest-costs.txt ] ||
    cp tests/ctest-costs.txt build/Testing/Temporary/CTestCostData.txt
  exec ctest --test-dir build --output-on-failure -j"$jobs" "$@"
' ctest "$@"
