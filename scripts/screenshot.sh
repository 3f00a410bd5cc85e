#!/usr/bin/env bash
# Renders a QML window of the program under Xvfb (full OpenGL through Mesa,
# so the Imagine style draws its images) and saves a picture of it.
#   bash scripts/screenshot.sh tests/screenshots/ControlsGallery.qml screenshots/controls.png
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
mkdir -p "$(dirname "$2")"
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
# Settings and caches of the run stay in a folder of their own.
home=$(mktemp -d)
XDG_RUNTIME_DIR="$runtime_dir" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
  XDG_CACHE_HOME="$home/cache" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" build/tests/screenshots/ferrow-screenshot "$1" "$2"
