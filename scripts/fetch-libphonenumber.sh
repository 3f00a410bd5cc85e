#!/usr/bin/env bash
# Fetches libphonenumber-js (MIT) at its pinned version from npm into
# .deps/libphonenumber-js/ and checks the package against its pinned SHA-256
# before anything of it is used. The build carries its bundle with full
# metadata (bundle/libphonenumber-max.js) as qrc:///qml/libs/LibPhoneNumber.js.
# Idempotent: returns at once when the checked package is in place.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/npm-pinned.sh

npm_pinned libphonenumber-js 1.12.31 48a81a4c36687e1ef322cfaef8ccd360424eec3aab43355b44e839721bffb8b3 \
  .deps/libphonenumber-js bundle/libphonenumber-max.js LICENSE package.json
