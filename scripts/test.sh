#!/usr/bin/env bash
# The test command: installs what is missing, builds, lints every QML module
# and runs every test through ctest, headless (offscreen platform) inside a
# D-Bus session with an unlocked gnome-keyring for the keychain tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

echo "== qmllint"
cmake --build build --target all_qmllint

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

echo "== ctest"
dbus-run-session -- sh -c '
  export XDG_DATA_HOME=$(mktemp -d)
  printf %s ferrow-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  # At most eight programs at once: the page tests start web engines and
  # time their input, and a machine short of memory makes them miss.
  jobs=$(nproc); [ "$jobs" -gt 8 ] && jobs=8
  exec ctest --test-dir build --output-on-failure -j"$jobs" "$@"
' ctest "$@"
