#!/bin/sh
# Instructions per frame of the portable scalers and of the darkening as
# a handheld without vector registers runs them, on real frames of play:
# built with the cross compilers for ARMv7 (armhf: Thumb-2, VFP, no NEON),
# ARMv5TE (ARM code, no unaligned words) and arm64, and run under qemu,
# which logs every block it translates (with its instructions) and every
# block it runs; the blocks run between two calls of mark() are one
# frame's. On arm64 the NEON set is counted too, beside the portable one.
# The frames are every 512th frame of play of every level, from
# bench_frames --dump of the native build.
#   bench/arm-count.sh [native build directory]
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
SRC="$HERE/.."
B="$(cd "${1:-$SRC/build}" && pwd)"
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
mkdir "$W/frames"
(cd "$B" && ./bench_frames --dump "$W/frames")
FRAMES=$(ls "$W"/frames/*.raw | awk 'NR % 8 == 1')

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
# Block addresses are 8 hex digits in qemu-arm's log, 16 in qemu-aarch64's.
counts() {
    case $1 in
        arm64*) qemu=qemu-aarch64 nm=aarch64-linux-gnu-nm digits=16 ;;
        *) qemu=qemu-arm nm=arm-linux-gnueabihf-nm digits=8 ;;
    esac
    addr=$($nm -C "$W/$1" | awk '/ \(anonymous namespace\)::mark\(\)$/ { print $1 }')
    mark=$(printf "%0${digits}x" $((0x$addr & ~1)))   # without the Thumb bit
    $qemu -d nochain,in_asm,exec -D /dev/fd/3 "$W/$1" "$2" "$3" $FRAMES 3>&1 >/dev/null 2>/dev/null | awk -v mark="$mark" -v digits=$digits '
        /^IN:/ { inblk = 1; start = ""; n = 0; next }
        inblk && /^0x[0-9a-f]+:/ {
            if (start == "") { start = substr($1, 3); sub(/:$/, "", start); start = substr("0000000000000000", 1, digits - length(start)) start }
            n++; next }
        inblk && /^$/ { if (start != "") size[start] = n; inblk = 0; next }
        /^Trace/ {
            split($4, f, "/")
            if (f[2] == mark) {
                if (on) print count
                on = !on; count = 0
            } else if (on) count += size[f[2]]
        }'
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
