#!/usr/bin/env bash
# Fetches the script libraries and outlines of the map pages from npm at their
# pinned versions into .deps/maps/ and checks each package against its pinned
# SHA-256 before anything of it is used:
#   leaflet          the map (dist/leaflet.js, dist/leaflet.css)
#   topojson-client  turns the outlines into GeoJSON in the page
#   us-atlas         outlines of the US states (states-10m.json); localserver
#                    places route miles in the same shapes
#   world-atlas      outlines of the countries (countries-110m.json)
# Idempotent: returns at once when the checked packages are in place.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/npm-pinned.sh

TARGET=.deps/maps
PACKAGES=(
  "leaflet 1.9.4 84c65a256e50657896f54c33bd857b6849ebe94c817803be818bf32a3dde0b77 dist/leaflet.js dist/leaflet.css"
  "topojson-client 3.1.0 889fadb422f6236d0f8337a236ce6499f258b75e44b81733b13bd971067322bf dist/topojson-client.min.js"
  "us-atlas 3.0.1 e6daba1800885868303ad3549da62f85a557b8142bb72629ec15651de62f9c5d states-10m.json"
  "world-atlas 2.0.2 032e7765f2ce00edaeafec23ff22bc3b77e42987c257da944cc585b452c05b97 countries-110m.json"
)

for entry in "${PACKAGES[@]}"; do
  read -r name version sha files <<<"$entry"
  # shellcheck disable=SC2086
  npm_pinned "$name" "$version" "$sha" "$TARGET/$name" LICENSE package.json $files
done
