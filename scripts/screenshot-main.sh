#!/usr/bin/env bash
# Pictures of the main page after a real sign-in to a local service with
# demo data, one per view, under Xvfb:
#   bash scripts/screenshot-main.sh screenshots/main
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots/main}
mkdir -p "$out"
# The service takes no options of this script.
set --
. scripts/screenshot-server.sh

for view in ${VIEWS:-page assets search about rows portal}; do
  XDG_RUNTIME_DIR="$runtime_dir" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" QT_QPA_PLATFORM=xcb FERROW_SERVICE_HOST="http://127.0.0.1:$port" \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    build/tests/screenshots/ferrow-screenshot tests/screenshots/MainPageGallery.qml "$out/$view.png" "$view"
done
