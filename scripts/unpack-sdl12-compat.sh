#!/bin/sh
# unpack-sdl12-compat.sh DIR: Debian bookworm's sdl12-compat (SDL 1.2's
# interface over SDL 2, the SDL 1.2 of current desktop distributions) for
# this machine's architecture, unpacked into DIR with a private apt state:
# not installed. Prints the folder that holds libSDL-1.2.so.0, for
# LD_LIBRARY_PATH. Kept once unpacked.
set -eu
DIR="$1"
ARCH="$(dpkg --print-architecture)"
mkdir -p "$DIR"
DIR="$(cd "$DIR" && pwd)"
lib="$(find "$DIR/root" -name libSDL-1.2.so.0 2>/dev/null | head -n 1)"
if [ -z "$lib" ]; then
    . "$(dirname "$0")/apt-private.sh"
    apt_private "$DIR/apt" "$ARCH" bookworm
    rm -rf "$DIR/root" "$DIR/debs"
    mkdir -p "$DIR/debs"
    (cd "$DIR/debs" && apt-get download -q libsdl1.2-compat >"$DIR/download.log" 2>&1) ||
        { cat "$DIR/download.log" >&2; exit 1; }
    dpkg -x "$DIR"/debs/libsdl1.2-compat_*.deb "$DIR/root"
    lib="$(find "$DIR/root" -name libSDL-1.2.so.0 | head -n 1)"
    [ -n "$lib" ] || { echo "unpack-sdl12-compat: no libSDL-1.2.so.0 in the package" >&2; exit 1; }
fi
dirname "$lib"
