#!/usr/bin/env bash
# Installs what is missing, then configures and builds Ferrow One (ccache on).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default
