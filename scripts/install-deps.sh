#!/bin/sh
# Installs the Debian packages that building, testing and benchmarking need.
# Returns at once when everything is already there.
set -e
PKGS="libsdl1.2-dev libsdl-mixer1.2-dev libmodplug-dev zlib1g-dev cmake g++ make
pkg-config libgtest-dev libgmock-dev libbenchmark-dev valgrind xvfb xdotool
imagemagick sox x11-utils clang libclang-rt-14-dev"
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
