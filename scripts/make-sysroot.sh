#!/bin/sh
# make-sysroot.sh ARCH [DIR]: the target's libraries for a cross build,
# unpacked from Debian's packages of that architecture into
# DIR/sysroot-ARCH (DIR defaults to build-cross). The packages are fetched
# with a private apt state under DIR/apt-ARCH and opened with dpkg -x:
# nothing is installed on this machine, whose own -dev packages the target's
# would replace. The sysroot is kept while its package list stays the same
# and made again when the list changes.
set -eu

ARCH="${1:-}"
DIR="${2:-build-cross}"
case "$ARCH" in
armhf) TRIPLET=arm-linux-gnueabihf ;;
arm64) TRIPLET=aarch64-linux-gnu ;;
*) echo "usage: $0 armhf|arm64 [dir]" >&2; exit 2 ;;
esac

# Headers and link libraries the build needs, and the libraries the game
# and its tests load; the second list is followed through its dependencies.
DEV="libsdl1.2-dev libsdl-mixer1.2-dev libmodplug-dev zlib1g-dev libgtest-dev libgmock-dev"
RUNTIME="libc6 libgcc-s1 libstdc++6 libsdl1.2debian libsdl-mixer1.2 libmodplug1 zlib1g"
# Dependencies that are programs, data or plugins: no library links them.
SKIP="dpkg tar perl-base debconf install-info lsb-base sysvinit-utils readline-common
libasound2-data libdrm-common libgl1-mesa-dri libllvm15 libz3-4 libopenal-data libx11-data
libglib2.0-data libsensors-config x11-common xkb-data mime-support mailcap media-types
sensible-utils fluid-soundfont-gm timgm6mb-soundfont musescore-general-soundfont-small
libdecor-0-plugin-1-cairo googletest"

mkdir -p "$DIR"
DIR="$(cd "$DIR" && pwd)"
SYSROOT="$DIR/sysroot-$ARCH"
APTDIR="$DIR/apt-$ARCH"
WANT="$(printf '%s\n' "$ARCH" $DEV $RUNTIME -- $SKIP)"
if [ -f "$SYSROOT/.packages-wanted" ] && [ "$(cat "$SYSROOT/.packages-wanted")" = "$WANT" ]; then
    exit 0
fi
echo "make-sysroot: making $SYSROOT"

rm -rf "$SYSROOT" "$APTDIR"
mkdir -p "$APTDIR/lists/partial" "$APTDIR/cache/archives/partial" "$APTDIR/debs"
: > "$APTDIR/status"
# The machine's own sources, read for one architecture only.
cat > "$APTDIR/apt.conf" <<CONF
APT::Architecture "$ARCH";
APT::Architectures { "$ARCH"; };
Dir::State "$APTDIR";
Dir::State::Lists "$APTDIR/lists";
Dir::State::status "$APTDIR/status";
Dir::Cache "$APTDIR/cache";
APT::Sandbox::User "root";
CONF
export APT_CONFIG="$APTDIR/apt.conf"
apt-get update -q >"$APTDIR/update.log" 2>&1 || { cat "$APTDIR/update.log" >&2; exit 1; }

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

cd "$APTDIR/debs"
# shellcheck disable=SC2086
apt-get download -q $all >"$APTDIR/download.log" 2>&1 || { cat "$APTDIR/download.log" >&2; exit 1; }
mkdir -p "$SYSROOT"
for deb in *.deb; do dpkg -x "$deb" "$SYSROOT"; done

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

printf '%s\n' $all | sort > "$SYSROOT/.packages"
printf '%s\n' "$WANT" > "$SYSROOT/.packages-wanted"
echo "make-sysroot: $(wc -l < "$SYSROOT/.packages") packages for $TRIPLET in $SYSROOT"
