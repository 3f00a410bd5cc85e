#!/usr/bin/env bash
# Pictures of the demo orders' windows, signed in to a local service with
# demo data as the Northwind administrator, under Xvfb: the order pages of
# NW-1001 (Assigned, Maria Lopez on truck 101), NW-1005 (Invoiced) and
# NW-1006 (Void), the dispatch window of NW-1001 (Assigned) and the
# planning week with the demo trucks.
#   bash scripts/screenshot-demo-orders.sh screenshots/demo
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots/demo}
mkdir -p "$out"
# The service takes no options of this script.
set --
. scripts/screenshot-server.sh

# Record ids of the demo orders (the past loads NW-2001 to NW-2128 hold ids
# 1 to 128; NW-1001 is record 129, and so on).
for shot in order-NW-1001=orders:129 order-NW-1005-invoiced=orders:133 order-NW-1006-void=orders:134 \
  dispatch-NW-1001=order_dispatch:129 planning-week=planning; do
  name=${shot%%=*}
  shown=${shot#*=}
  XDG_RUNTIME_DIR="$runtime_dir" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" QT_QPA_PLATFORM=xcb FERROW_SERVICE_HOST="$host" \
    xvfb-run -a -s "-screen 0 1400x900x24" \
    build/tests/screenshots/ferrow-screenshot tests/screenshots/DemoWindowGallery.qml "$out/$name.png" "$shown"
done
