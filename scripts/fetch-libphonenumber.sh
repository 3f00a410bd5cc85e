#!/usr/bin/env bash
# Fetches libphonenumber-js (MIT) at its pinned version from npm into
# .deps/libphonenumber-js/ and checks the package against its pinned SHA-256
# before anything of it is used. The build carries its bundle with full
# metadata (bundle/libphonenumber-max.js) as qrc:///qml/libs/LibPhoneNumber.js.
# Idempotent: returns at once when the checked package is in place.
set -euo pipefail
cd "$(dirname "$0")/.."

VERSION=1.12.31
SHA256=48a81a4c36687e1ef322cfaef8ccd360424eec3aab43355b44e839721bffb8b3
TARGET=.deps/libphonenumber-js
STAMP="$TARGET/.sha256"

if [ -f "$STAMP" ] && [ "$(cat "$STAMP")" = "$SHA256" ] && [ -f "$TARGET/bundle/libphonenumber-max.js" ]; then
  exit 0
fi

if ! command -v npm >/dev/null; then
  # Debian's npm, unless a Node.js installation already brings its own.
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends npm >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Fetching libphonenumber-js $VERSION from npm"
(cd "$work" && npm pack --silent "libphonenumber-js@$VERSION" >/dev/null)
archive="$work/libphonenumber-js-$VERSION.tgz"
actual=$(sha256sum "$archive" | cut -d' ' -f1)
if [ "$actual" != "$SHA256" ]; then
  echo "libphonenumber-js $VERSION: SHA-256 $actual, expected $SHA256; not used" >&2
  exit 1
fi
rm -rf "$TARGET"
mkdir -p "$TARGET"
tar -xzf "$archive" -C "$TARGET" --strip-components=1 package/bundle/libphonenumber-max.js \
  package/LICENSE package/package.json
echo "$SHA256" >"$STAMP"
