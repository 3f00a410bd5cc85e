#!/usr/bin/env bash
# Fetches Chart.js (MIT) at its pinned version from npm into .deps/chartjs/
# and checks the package against its pinned SHA-256 before anything of it is
# used. The build carries its UMD build (dist/chart.umd.js) beside the chart
# page as qrc:/res/html/chart.umd.js.
# Idempotent: returns at once when the checked package is in place.
set -euo pipefail
cd "$(dirname "$0")/.."

VERSION=4.4.1
SHA256=9ee0a0470ab0888f95f2cd380b219c9e31a0a64a8356cea970f49bbfa829fd83
TARGET=.deps/chartjs
STAMP="$TARGET/.sha256"

if [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$SHA256" ] && [ -f "$TARGET/dist/chart.umd.js" ]; then
  exit 0
fi

if ! command -v npm >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends npm >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Fetching chart.js $VERSION from npm"
(cd "$work" && npm pack --silent "chart.js@$VERSION" >/dev/null)
archive="$work/chart.js-$VERSION.tgz"
actual=$(sha256sum "$archive" | cut -d' ' -f1)
if [ "$actual" != "$SHA256" ]; then
  echo "chart.js $VERSION: SHA-256 $actual, expected $SHA256; not used" >&2
  exit 1
fi
rm -rf "$TARGET"
mkdir -p "$TARGET"
tar -xzf "$archive" -C "$TARGET" --strip-components=1 package/dist/chart.umd.js \
  package/LICENSE.md package/package.json
echo "$SHA256" >"$STAMP"
