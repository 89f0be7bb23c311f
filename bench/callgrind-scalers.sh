#!/bin/sh
# Instructions per 640x480 frame of each scaler, counted by callgrind over
# the scaler call alone.
set -eu
B="${1:-build}"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
printf '%-8s %-6s %s\n' scaler bytes "instructions per frame"
for bytes in 2 3; do
    for s in zoom2 scale2x smooth; do
        case $s in
            zoom2) fn=zoom2Pixels ;;
            scale2x) fn=scale2xPixels ;;
            smooth) fn=antiAlias2Pixels ;;
        esac
        valgrind --tool=callgrind --callgrind-out-file="$T/out" --toggle-collect="$fn*" \
            "$B/bench_scalers" --once $s $bytes 2>"$T/log" >/dev/null
        n=$(grep -E '^(summary|totals):' "$T/out" | head -1 | awk '{print $2}')
        printf '%-8s %-6s %s\n' $s $bytes "$n"
    done
done
