#!/usr/bin/env bash
# Pictures of the order window, signed in to a local service with demo data
# as the Northwind administrator, under Xvfb: a new order, an Assigned truck
# order, a carrier's order and a void one (the script adds the three stored
# orders through the service's test paths).
#   bash scripts/screenshot-order.sh screenshots/order
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots/order}
mkdir -p "$out"
. scripts/screenshot-server.sh --test-hooks

# Records of the company through the test path; prints the new record's id.
add() {
  curl -sf -X POST -H 'Content-Type: application/json' \
    "$host/test/records?tenantId=northwind&path=$1" -d "$2" |
    python3 -c 'import json,sys; print(json.load(sys.stdin)[0]["id"])'
}
shipper=$(add locations '{"name":"Lakeside Foods","address":"410 N Wells St","city":"Chicago","state":"IL","zip":"60606","country":"USA","phone":"+13125550100","comments":"Dock 4, call ahead"}')
consignee=$(add locations '{"name":"Mile High Grocers","address":"1600 Wazee St","city":"Denver","state":"CO","zip":"80202","country":"USA"}')
customer=$(add customers '{"name":"Prairie Brokerage","creditRating":"A","comments":"Net 30","billingMethod":"Prepaid","billingType":"Direct"}')
driver=$(add drivers '{"firstName":"Lena","lastName":"Ortiz"}')
codriver=$(add drivers '{"firstName":"Marcus","lastName":"Hale"}')
truck=$(add trucks '{"unitNumber":"T-214"}')
trailer=$(add trailers '{"unitNumber":"R-88"}')
carrier=$(add carriers '{"name":"Summit Haulers","phoneNumber":"+13035550142"}')
base='"type":"General","rate":2450,"payUnit":1960,"billingMethod":"Collect","billingType":"Factoring","shipperDateFrom":"2026-06-03T14:00:00Z","shipperDateTo":"2026-06-03T22:00:00Z","consigneeDateFrom":"2026-06-05T15:00:00Z","consigneeDateTo":"2026-06-05T23:00:00Z","equipmentType":"V","weight":38000,"commodity":"FROZEN FOODS","dispatchNotes":"Keep at -10 F","externalNotes":"Call consignee 1 h before arrival"'
assigned=$(add orders "{\"orderNumber\":\"SHOT-1\",\"loadNumber\":\"LN-40021\",\"status\":\"Assigned\",\"pickupId\":$shipper,\"deliveryId\":$consignee,\"customerId\":$customer,\"driverId\":$driver,\"coDriverId\":$codriver,\"truckId\":$truck,\"trailerId\":$trailer,\"startPointLocationId\":$shipper,\"startPointDate\":\"2026-06-03T12:00:00Z\",$base}")
brokered=$(add orders "{\"orderNumber\":\"SHOT-2\",\"loadNumber\":\"LN-40022\",\"status\":\"Assigned\",\"pickupId\":$shipper,\"deliveryId\":$consignee,\"customerId\":$customer,\"carrierId\":$carrier,\"carrierDispatch\":\"Dana\",\"carrierDriver\":\"Sam Price\",\"carrierTruck\":\"ST-9\",\"carrierTrailer\":\"SR-31\",$base}")
voided=$(add orders "{\"orderNumber\":\"SHOT-3\",\"loadNumber\":\"LN-40023\",\"status\":\"Void\",\"pickupId\":$shipper,\"deliveryId\":$consignee,\"customerId\":$customer,$base}")

for shot in new:new assigned:$assigned carrier:$brokered void:$voided; do
  name=${shot%%:*}
  id=${shot#*:}
  XDG_RUNTIME_DIR="$runtime_dir" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" QT_QPA_PLATFORM=xcb FERROW_SERVICE_HOST="$host" \
    xvfb-run -a -s "-screen 0 1400x900x24" \
    build/tests/screenshots/ferrow-screenshot tests/screenshots/OrderPageGallery.qml "$out/$name.png" "$id"
done
