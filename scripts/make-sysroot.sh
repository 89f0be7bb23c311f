#!/bin/sh
# make-sysroot.sh ARCH [DIR] [KIND]: a root of Debian's packages of one
# architecture, unpacked with dpkg -x under DIR (default build-cross), the
# packages fetched with a private apt state (scripts/apt-private.sh) under
# DIR/apt-SUITE-ARCH: nothing is installed on this machine, whose own -dev
# packages the target's would replace.
#   build     DIR/sysroot-ARCH: Debian bullseye (glibc 2.31), the headers and
#             libraries the cross build compiles and links against, and
#             what its tests load under the emulator.
#   firmware  DIR/firmware-ARCH: Debian bookworm's glibc and SDL 2 with
#             their dependencies and nothing else, as a handheld's
#             firmware has them; the port package brings the rest.
# A root is kept while its package list stays the same and made again
# when the list changes.
set -eu

ARCH="${1:-}"
DIR="${2:-build-cross}"
KIND="${3:-build}"
case "$ARCH" in
armhf) TRIPLET=arm-linux-gnueabihf ;;
arm64) TRIPLET=aarch64-linux-gnu ;;
*) echo "usage: $0 armhf|arm64 [dir] [build|firmware]" >&2; exit 2 ;;
esac

# RUNTIME is followed through its dependencies, DEV is taken as it is.
case "$KIND" in
build)
    SUITE=bullseye
    ROOT="sysroot-$ARCH"
    DEV="libc6-dev linux-libc-dev libsdl1.2-dev libsdl-mixer1.2-dev libmodplug-dev zlib1g-dev"
    # Sources only, built by the cross build: the tests need a newer
    # GoogleTest than bullseye's.
    SOURCES="googletest"
    RUNTIME="libc6 libgcc-s1 libsdl1.2debian libsdl-mixer1.2 libmodplug1 zlib1g"
    ;;
firmware)
    SUITE=bookworm
    ROOT="firmware-$ARCH"
    DEV=""
    SOURCES=""
    RUNTIME="libc6 libsdl2-2.0-0"
    ;;
*) echo "make-sysroot: KIND is build or firmware, not $KIND" >&2; exit 2 ;;
esac
# Dependencies that are programs, data or plugins: no library links them.
SKIP="dpkg tar perl-base debconf install-info lsb-base sysvinit-utils readline-common
libasound2-data libdrm-common libgl1-mesa-dri libllvm11 libllvm15 libz3-4 libopenal-data libx11-data
libglib2.0-data libsensors-config libsensors5 x11-common xkb-data mime-support mailcap media-types
sensible-utils fluid-soundfont-gm timgm6mb-soundfont musescore-general-soundfont-small
libdecor-0-plugin-1-cairo googletest libgcc1 gcc-10-base gcc-12-base"

mkdir -p "$DIR"
DIR="$(cd "$DIR" && pwd)"
SYSROOT="$DIR/$ROOT"
WANT="$(printf '%s\n' "$ARCH $SUITE" $DEV $RUNTIME -- $SOURCES -- $SKIP)"
if [ -f "$SYSROOT/.packages-wanted" ] && [ "$(cat "$SYSROOT/.packages-wanted")" = "$WANT" ]; then
    exit 0
fi
echo "make-sysroot: making $SYSROOT from Debian $SUITE"

. "$(dirname "$0")/apt-private.sh"
APTDIR="$DIR/apt-$SUITE-$ARCH"
apt_private "$APTDIR" "$ARCH" "$SUITE"

# The first alternative of every dependency, a virtual package by its first
# provider; printed one name a line for the packages given.
depends() {
    apt-cache depends --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances "$@" 2>/dev/null | awk '
    /^[^ ]/ { alt = 0; virt = 0; next }
    /^ [ |][A-Za-z-]*Depends: / {
        name = $2; skip = alt; alt = ($0 ~ /^ \|/); virt = 0
        if (skip) next
        if (name ~ /^</) { virt = 1; next }
        print name; next
    }
    /^    [^ ]/ { if (virt) { print $1; virt = 0 } }'
}

all=" "
queue="$RUNTIME"
while [ -n "$queue" ]; do
    next=""
    for p in $queue; do
        case " $SKIP " in *[[:space:]]"$p"[[:space:]]*) continue ;; esac
        case "$all" in *" $p "*) continue ;; esac
        all="$all$p "
        next="$next $p"
    done
    queue="$( [ -z "$next" ] || depends $next )"
done
all="$all$DEV "

rm -rf "$SYSROOT" "$APTDIR/debs-$KIND"
mkdir -p "$APTDIR/debs-$KIND"
cd "$APTDIR/debs-$KIND"
# shellcheck disable=SC2086
apt-get download -q $all >"$APTDIR/download.log" 2>&1 || { cat "$APTDIR/download.log" >&2; exit 1; }
mkdir -p "$SYSROOT"
for deb in *.deb; do dpkg -x "$deb" "$SYSROOT"; done
if [ -n "$SOURCES" ]; then
    apt_private "$DIR/apt-bookworm-$ARCH" "$ARCH" bookworm
    mkdir -p "$APTDIR/debs-$KIND/bookworm"
    cd "$APTDIR/debs-$KIND/bookworm"
    # shellcheck disable=SC2086
    apt-get download -q $SOURCES >>"$APTDIR/download.log" 2>&1 || { cat "$APTDIR/download.log" >&2; exit 1; }
    for deb in *.deb; do dpkg -x "$deb" "$SYSROOT"; done
fi

# Links that point at the machine's root are made relative, so that the
# linker and the emulator follow them inside the sysroot.
find "$SYSROOT" -type l | while read -r link; do
    target="$(readlink "$link")"
    case "$target" in
    /*)
        rel="${link#"$SYSROOT"/}"
        up="$(echo "$rel" | sed 's|[^/]*/|../|g; s|[^/]*$||')"
        ln -sfn "$up${target#/}" "$link"
        ;;
    esac
done

printf '%s\n' $all $SOURCES | sort > "$SYSROOT/.packages"
printf '%s\n' "$WANT" > "$SYSROOT/.packages-wanted"
echo "make-sysroot: $(wc -l < "$SYSROOT/.packages") packages of $SUITE for $TRIPLET in $SYSROOT"
