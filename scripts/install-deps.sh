#!/bin/sh
# Installs the Debian packages the project needs; returns at once when
# everything is already there.
#   install-deps.sh game   what building and playing the game needs (make run)
#   install-deps.sh [test] that and the tools of the tests, benchmarks and
#                          previews (make test)
set -e

# Building and running the game and its content.
GAME="
cmake
g++
make
pkg-config
libsdl1.2-dev
libsdl-mixer1.2-dev
libmodplug-dev
zlib1g-dev
"

# Tests, benchmarks, previews and checks of the installed files: one
# package a line, add new ones at the end.
TEST="
libgtest-dev
libgmock-dev
libbenchmark-dev
valgrind
xvfb
xdotool
imagemagick
sox
x11-utils
desktop-file-utils
appstream
man-db
clang
libclang-rt-14-dev
libfuzzer-14-dev
qemu-user
g++-arm-linux-gnueabihf
g++-aarch64-linux-gnu
procps
libx11-dev
python3
debhelper
dpkg-dev
lintian
librsvg2-bin
libsdl2-2.0-0
autotools-dev
emscripten
chromium
"

case "${1:-test}" in
game) PKGS="$GAME" ;;
test) PKGS="$GAME $TEST" ;;
*) echo "usage: install-deps.sh [game|test]" >&2; exit 2 ;;
esac
# The browser tests' npm: Debian's, unless the machine's Node.js came with
# its own (Debian's npm would conflict with that one).
if [ "${1:-test}" = test ] && ! command -v npm >/dev/null 2>&1; then PKGS="$PKGS npm"; fi

missing=""
for p in $PKGS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "install-deps: installing$missing"
if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends $missing
