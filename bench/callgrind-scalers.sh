#!/bin/sh
# Instructions per 640x480 frame of each scaler on every path, counted by
# callgrind over the scaler call alone; G3_SIMD picks the path, so the
# portable path is counted as a processor without vectors runs it.
# One line per count: scaler bytes path instructions.
set -eu
B="${1:-build}"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
for path in $("$B/bench_scalers" --paths); do
    simd=$path
    [ "$path" = portable ] && simd=0
    for bytes in 2 3; do
        for s in zoom2 scale2x smooth; do
            case $s in
                zoom2) fn=zoom2Pixels ;;
                scale2x) fn=scale2xPixels ;;
                smooth) fn=antiAlias2Pixels ;;
            esac
            G3_SIMD=$simd valgrind --tool=callgrind --callgrind-out-file="$T/out" --toggle-collect="$fn*" \
                "$B/bench_scalers" --once $s $bytes 2>"$T/log" >/dev/null
            n=$(grep -E '^(summary|totals):' "$T/out" | head -1 | awk '{print $2}')
            echo "$s $bytes $path $n"
        done
    done
done
