#!/bin/sh
# The browser build into WEB (default build-web/): the page (index.html,
# .js, .wasm, .data), the replay runner for node and the frame benchmark.
#   scripts/web-build.sh NATIVE WEB JOBS
# NATIVE is a native build tree: its data/ holds the archives, its
# webframes draws the frames the tests compare the page with. The source
# packages of zlib, libmodplug, SDL 1.2 and SDL_mixer come from the
# machine's Debian mirror by name (a private apt state in WEB/apt) and are
# unpacked once into WEB/src; puppeteer-core for the tests is installed
# from tests/web's lock file into WEB/npm.
set -eu
NATIVE="$(cd "$1" && pwd)"
mkdir -p "$2"
WEB="$(cd "$2" && pwd)"
JOBS="${3:-4}"
S="$(cd "$(dirname "$0")/.." && pwd)"
# The machine's node is not necessarily Debian's: emcc finds Debian's acorn here.
export NODE_PATH=/usr/share/nodejs

if [ ! -f "$WEB/src/.unpacked" ]; then
    . "$S/scripts/apt-private.sh"
    apt_private "$WEB/apt" "$(dpkg --print-architecture)" "$(. /etc/os-release && echo "$VERSION_CODENAME")"
    rm -rf "$WEB/src"
    mkdir -p "$WEB/src"
    (cd "$WEB/src" && apt-get source -q --download-only libsdl1.2 sdl-mixer1.2 libmodplug zlib >/dev/null)
    for dsc in "$WEB"/src/*.dsc; do
        (cd "$WEB/src" && dpkg-source -q --no-check -x "$dsc" >/dev/null)
    done
    touch "$WEB/src/.unpacked"
fi

if ! cmp -s "$S/tests/web/package-lock.json" "$WEB/npm/package-lock.json"; then
    command -v npm >/dev/null || { echo "web-build: npm is needed for the browser tests (Debian's npm package)" >&2; exit 1; }
    mkdir -p "$WEB/npm"
    cp "$S/tests/web/package.json" "$S/tests/web/package-lock.json" "$WEB/npm/"
    (cd "$WEB/npm" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi

# Configured once: emscripten's toolchain file refreshes its system
# headers, so a second configure would rebuild everything. The build
# configures itself again when web/CMakeLists.txt changes.
[ -f "$WEB/CMakeCache.txt" ] ||
    emcmake cmake -S "$S/web" -B "$WEB" -DG3_WEB_SOURCES="$WEB/src" -DG3_NATIVE="$NATIVE" >/dev/null
cmake --build "$WEB" -j "$JOBS"
