#!/usr/bin/env bash
# Installs what is missing, then configures and builds Ferrow One (ccache on):
# every target, or only the targets named (and what they need).
#   bash scripts/build.sh                                # everything
#   bash scripts/build.sh ferrow-one ferrow-localserver  # what the run command runs
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD"
# Debug info names the build folder; leaving it out of the hash lets a second
# checkout (a git worktree) reuse the objects of the first.
export CCACHE_NOHASHDIR=true
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset default --target "$@"
else
  cmake --build --preset default
fi
