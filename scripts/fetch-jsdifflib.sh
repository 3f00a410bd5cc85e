#!/usr/bin/env bash
# Fetches jsdifflib (BSD) at its pinned version from npm into .deps/jsdifflib/
# and checks the package against its pinned SHA-256 before anything of it is
# used. The build carries its script (index.js, a CommonJS module) and style
# sheet (index.css) as difflib.js and diffview.css beside the change log's
# difference page, qrc:/3rdparty/jsdifflib/diffview.html.
# Idempotent: returns at once when the checked package is in place.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/npm-pinned.sh

npm_pinned jsdifflib 1.1.0 7289e7cd48473b29893e10a3f32227a6c9efb400ea1897bd6c92f1f2fd16a161 \
  .deps/jsdifflib index.js index.css LICENSE package.json
