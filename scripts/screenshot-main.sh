#!/usr/bin/env bash
# Pictures of the main page after a real sign-in to a local service with
# demo data, one per view, under Xvfb:
#   bash scripts/screenshot-main.sh screenshots/main
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots/main}
mkdir -p "$out"
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
home=$(mktemp -d)
build/localserver/ferrow-localserver --port 0 --memory --demo > "$home/server.log" 2> "$home/server.err" &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 50); do
  port=$(head -1 "$home/server.log" | grep -o '[0-9]*$' || true)
  [ -n "$port" ] && break
  sleep 0.1
done
# The web engine's sandbox does not run as root.
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
for view in ${VIEWS:-page assets search about rows portal}; do
  XDG_RUNTIME_DIR="$runtime_dir" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" QT_QPA_PLATFORM=xcb FERROW_SERVICE_HOST="http://127.0.0.1:$port" \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    build/tests/screenshots/ferrow-screenshot tests/screenshots/MainPageGallery.qml "$out/$view.png" "$view"
done
