#!/bin/sh
# Instructions per composed frame over every level (bench_frames --once:
# every 8th frame), counted by callgrind one call at a time: frames of
# play, darkened frames, and the Scale2X of a frame of play on the path
# G3_SIMD picks; and per second of sound (bench_mixing --once: each tune
# with two effects). One line each: what, calls, median, maximum.
set -eu
B="$(cd "${1:-build}" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
cd "$B"
for b in frames mixing; do
    valgrind --tool=callgrind --callgrind-out-file="$T/$b" --collect-atstart=no --dump-instr=no \
        ./bench_$b --once 2>"$T/log" >/dev/null
done
for what in play darkened scale2x mixing; do
    grep -l -x "desc: Trigger: Client Request: $what" "$T"/frames* "$T"/mixing* | xargs cat |
        awk '/^summary:/ { print $2 }' | sort -n |
        awk -v what=$what '{ v[NR] = $1 } END { printf "%s %d %d %d\n", what, NR, v[int((NR + 1) / 2)], v[NR] }'
done
