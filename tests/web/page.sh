#!/bin/sh
# The browser tests (page.test.mjs) against the native game's frames,
# which webframes of the native build draws first.
#   tests/web/page.sh WEB NATIVE
set -eu
WEB="$(cd "$1" && pwd)"
NATIVE="$(cd "$2" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
(cd "$NATIVE" && SDL_VIDEODRIVER=dummy ./webframes "$T") || { echo "FAIL: webframes drew no native frames"; exit 1; }
G3_WEB_BUILD="$WEB" G3_FRAMES="$T" G3_WEB_NPM="$WEB/npm" G3_SHOT="$WEB/level1.png" node --test-reporter=spec "$HERE/page.test.mjs"
