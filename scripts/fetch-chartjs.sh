#!/usr/bin/env bash
# Fetches Chart.js (MIT) at its pinned version from npm into .deps/chartjs/
# and checks the package against its pinned SHA-256 before anything of it is
# used. The build carries its UMD build (dist/chart.umd.js) beside the chart
# page as qrc:/res/html/chart.umd.js.
# Idempotent: returns at once when the checked package is in place.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/npm-pinned.sh

npm_pinned chart.js 4.4.1 9ee0a0470ab0888f95f2cd380b219c9e31a0a64a8356cea970f49bbfa829fd83 \
  .deps/chartjs dist/chart.umd.js LICENSE.md package.json
