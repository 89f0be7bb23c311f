#!/bin/sh
# Instructions per frame as a handheld without vector registers runs the
# game, counted under qemu by bench/arm/count-plugin.c:
# - the portable scalers and the darkening on real frames of play (every
#   64th frame of play of every level, from bench_frames --dump of the
#   native build), built with the cross compilers for ARMv7 (armhf:
#   Thumb-2, VFP, no NEON), ARMv5TE (ARM code, no unaligned words) and
#   arm64, where the NEON set is counted beside the portable one;
# - the composed frames, their Scale2X and the sound of the armhf build
#   (bench_frames --once, at 16 and at 24 bits; bench_mixing --once), and
#   the whole doubled frame they make.
#   bench/arm-count.sh [native build] [armhf build, its sysroot beside it]
# make bench-arm builds both and runs it.
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
SRC="$HERE/.."
B="$(cd "${1:-$SRC/build}" && pwd)"
X="$(cd "${2:-$SRC/build-cross/armhf}" && pwd)"
SYSROOT="$X/../sysroot-armhf"
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
cc -O2 -shared -fPIC -fvisibility=hidden -o "$W/count.so" "$HERE/arm/count-plugin.c"
mkdir "$W/frames"
(cd "$B" && ./bench_frames --dump "$W/frames" >/dev/null)
FRAMES=$(ls "$W"/frames/*.raw)

CXX=arm-linux-gnueabihf-g++
FLAGS="-std=c++20 -O2 -fno-tree-vectorize -fno-tree-slp-vectorize -fno-tree-loop-distribute-patterns -static -I$SRC/src"
FILES="$HERE/arm/kernels.cpp $SRC/src/gfx/scaler_portable.cpp $SRC/src/gfx/darken.cpp"
$CXX $FLAGS -o "$W/armv7" $FILES
$CXX $FLAGS -marm -march=armv5te+fp -mfloat-abi=hard -o "$W/armv5te" $FILES
aarch64-linux-gnu-g++ $FLAGS -o "$W/arm64" $FILES
aarch64-linux-gnu-g++ $FLAGS -DNEON_KERNELS -o "$W/arm64-neon" $FILES "$SRC/src/gfx/scaler_vec16.cpp"
# No portable kernel calls a library function for its pixels.
for arch in armv7 armv5te; do
    if arm-linux-gnueabihf-objdump -d -C "$W/$arch" |
        awk '/^[0-9a-f]+ <.*(Portable|Rows|Row16|Row24|widen|halve|smooth|darkenPixels).*>:$/ { on = 1; next } /^$/ { on = 0 } on' |
        grep -E 'bl.*<(memcpy|memmove|memset)'; then
        echo "$arch: a kernel calls a library function" >&2
        exit 1
    fi
done

# counts ARCH KERNEL BYTES: the instructions of each frame, one a line.
counts() {
    case $1 in
        arm64*) qemu=qemu-aarch64 ;;
        *) qemu=qemu-arm ;;
    esac
    $qemu -plugin "$W/count.so,out=$W/counts" "$W/$1" "$2" "$3" $FRAMES >/dev/null
    cat "$W/counts"
}

# median and maximum of the counts on stdin: "median max"
stats() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)], v[NR] }'; }

echo "$(echo "$FRAMES" | wc -l) frames of play; budget: 3.33 M cycles a frame (200 MHz, 60 frames a second)"
printf '%-8s %-5s %-10s %12s %12s %8s  %s\n' kernel bytes arch median max budget goal
for arch in armv7 armv5te arm64 arm64-neon; do
    for k in zoom2 scale2x smooth darken; do
        [ $arch = arm64-neon ] && [ $k = darken ] && continue
        set -- $(counts $arch $k 2 | stats)
        med2=$1 max2=$2
        if [ $arch = arm64-neon ]; then
            # NEON does 2-byte pictures only; it pays where it beats the portable set.
            set -- $(counts arm64 $k 2 | stats)
            awk -v k=$k -v med=$med2 -v max=$max2 -v p=$2 'BEGIN {
                printf "%-8s %-5s %-10s %12d %12d %7.1f%%  %.2fx the portable max: %s\n", k, 2, "arm64-neon", med, max,
                    100 * max / 3330000, max / p, max < p ? "pays" : "does not pay" }'
            continue
        fi
        set -- $(counts $arch $k 3 | stats)
        med3=$1 max3=$2
        limit=0
        if [ $arch = armv7 ]; then
            case $k in
                zoom2) limit=350000 ;;
                scale2x) limit=1200000 ;;
                smooth) limit=1500000 ;;
            esac
        fi
        awk -v k=$k -v a=$arch -v med=$med2 -v max=$max2 -v limit=$limit 'BEGIN {
            goal = limit ? sprintf("max <= %d: %s", limit, max <= limit ? "met" : "NOT MET") : "-"
            printf "%-8s %-5s %-10s %12d %12d %7.1f%%  %s\n", k, 2, a, med, max, 100 * max / 3330000, goal }'
        awk -v k=$k -v a=$arch -v med=$med3 -v max=$max3 -v two=$max2 'BEGIN {
            printf "%-8s %-5s %-10s %12d %12d %7.1f%%  max <= 3x the 2-byte max (%.2fx): %s\n", k, 3, a, med, max,
                100 * max / 3330000, max / two, max <= 3 * two ? "met" : "NOT MET" }'
    done
done

# The armhf build's own frames at both depths: every 8th frame of play of
# every level composed, darkened and doubled with Scale2X, and each second
# of sound. The doubled frame's goal: half the budget at 16 bits, 2.5 M at 24.
(cd "$X" && qemu-arm -L "$SYSROOT" -plugin "$W/count.so,out=$W/mixing.n" ./bench_mixing --once >"$W/mixing.what")
for bits in 16 24; do
    (cd "$X" && qemu-arm -L "$SYSROOT" -plugin "$W/count.so,out=$W/frames.n" ./bench_frames --once --bits $bits \
        >"$W/frames.what")
    paste "$W/frames.what" "$W/frames.n" >"$W/all"
    paste "$W/mixing.what" "$W/mixing.n" >>"$W/all"
    # what: "median max" of the counts named what
    of() { awk -v w=$1 '$1 == w { print $2 }' "$W/all" | stats; }
    set -- $(of play); play=$1 playmax=$2
    set -- $(of darkened); dark=$1 darkmax=$2
    set -- $(of scale2x); s2x=$1 s2xmax=$2
    set -- $(of mixing); mix=$1 mixmax=$2
    whole=1665000
    [ $bits = 24 ] && whole=2500000
    echo
    echo "armhf build at $bits bits, every 8th frame of play of every level: instructions per frame"
    awk -v play=$play -v playmax=$playmax -v dark=$dark -v darkmax=$darkmax -v s2x=$s2x -v s2xmax=$s2xmax \
        -v mix=$mix -v mixmax=$mixmax -v goal=$whole -v budget=3330000 'BEGIN {
        printf "%-22s %12s %12s %8s  %s\n", "what", "median", "max", "budget", "goal"
        row("frame of play", play, playmax, "-")
        row("darkened frame", dark, darkmax, sprintf("max <= 600000: %s", darkmax <= 600000 ? "met" : "NOT MET"))
        row("Scale2X of play", s2x, s2xmax, "-")
        row("sound, 1/60 s", mix / 60, mixmax / 60, "music and two effects")
        whole = playmax + s2xmax + mixmax / 60
        row("doubled frame", play + s2x + mix / 60, whole,
            sprintf("composed + Scale2X + sound, max <= %d: %s", goal, whole <= goal ? "met" : "NOT MET"))
    }
    function row(what, med, max, goal) {
        printf "%-22s %12d %12d %7.1f%%  %s\n", what, med, max, 100 * max / budget, goal
    }'
done
