#!/bin/sh
# Instructions per frame of the portable scalers and the darkening as a
# handheld without vector registers runs them: built with the cross
# compiler for ARMv7 (armhf: Thumb-2, VFP, no NEON) and ARMv5TE (ARM code,
# no unaligned words), run under qemu-arm one instruction per block, every
# executed block logged and counted. A run of two frames less a run of one
# is the count of one frame, start-up and exit cancelling out.
#   bench/arm-count.sh [work directory]
set -eu
HERE="$(cd "$(dirname "$0")" && pwd)"
SRC="$HERE/.."
W="${1:-$(mktemp -d)}"
mkdir -p "$W"
CXX=arm-linux-gnueabihf-g++
FLAGS="-std=c++20 -O2 -fno-tree-vectorize -fno-tree-slp-vectorize -fno-tree-loop-distribute-patterns -static -I$SRC/src"
FILES="$HERE/arm/kernels.cpp $SRC/src/gfx/scaler_portable.cpp $SRC/src/gfx/darken.cpp"
$CXX $FLAGS -o "$W/kernels-armv7" $FILES
$CXX $FLAGS -marm -march=armv5te+fp -mfloat-abi=hard -o "$W/kernels-armv5te" $FILES
# No kernel calls a library function for its pixels.
for arch in armv7 armv5te; do
    if arm-linux-gnueabihf-objdump -d -C "$W/kernels-$arch" |
        awk '/^[0-9a-f]+ <.*(Portable|Rows|Row16|Row24|widen|halve|smooth|darkenPixels).*>:$/ { on = 1; next } /^$/ { on = 0 } on' |
        grep -E 'bl.*<(memcpy|memmove|memset)'; then
        echo "$arch: a kernel calls a library function" >&2
        exit 1
    fi
done

count() {
    qemu-arm -singlestep -d nochain,exec -D /dev/fd/3 "$@" 3>&1 >/dev/null 2>/dev/null | wc -l
}
perFrame() {
    one=$(count "$W/kernels-$1" "$2" "$3" 1)
    two=$(count "$W/kernels-$1" "$2" "$3" 2)
    echo $((two - one))
}

printf '%-8s %-5s %-8s %12s %8s  %s\n' kernel bytes arch instr/frame budget goal
for arch in armv7 armv5te; do
    for k in zoom2 scale2x smooth darken; do
        two=$(perFrame $arch $k 2)
        three=$(perFrame $arch $k 3)
        goal=-
        if [ $arch = armv7 ]; then
            case $k in
                zoom2) limit=350000 ;;
                scale2x) limit=1200000 ;;
                smooth) limit=1500000 ;;
                darken) limit=0 ;;
            esac
            if [ $limit -gt 0 ]; then
                if [ "$two" -le $limit ]; then goal="<= $limit: met"; else goal="<= $limit: NOT MET"; fi
            fi
        fi
        awk -v k=$k -v a=$arch -v n="$two" -v g="$goal" \
            'BEGIN { printf "%-8s %-5s %-8s %12d %7.1f%%  %s\n", k, 2, a, n, 100 * n / 3330000, g }'
        awk -v k=$k -v a=$arch -v n="$three" -v two="$two" 'BEGIN {
            printf "%-8s %-5s %-8s %12d %7.1f%%  <= 3x the 2-byte count (%.2fx): %s\n", k, 3, a, n, 100 * n / 3330000,
                n / two, n <= 3 * two ? "met" : "NOT MET" }'
    done
done
