#!/bin/sh
# make bench: the other benchmark programs, then one table of the scalers
# on every path: instructions per 640x480 frame (callgrind), their share
# of a handheld's frame (200 MHz at 60 frames a second: 3.33 M cycles),
# time against a copy of the 614400 destination bytes timed the same way
# in the same run, and the goal of each line; last, the browser build's
# frames beside the native ones (bench/web-frames.sh) once make web built it.
# G3_BENCH_SHORT=1: the same commands over one counted frame per kernel and
# the shortest timings.
set -eu
[ -z "${G3_BENCH_SHORT:-}" ] || export BENCHMARK_MIN_TIME=0.001
B="$(cd "${1:-build}" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
# From the build directory, where the benchmarks find ./data.
cd "$B"
for b in ./bench_*; do
    [ -x "$b" ] && [ "$b" != ./bench_scalers ] || continue
    echo "== $(basename "$b")"
    "$b"
done
"$HERE/callgrind-scalers.sh" "$B" >"$T/counts"
./bench_scalers >"$T/times"
# Real frames: composition, darkening and sound are the same on every
# path; the Scale2X of the frames of play is counted on each.
for path in $(./bench_scalers --paths); do
    simd=$path
    [ "$path" = portable ] && simd=0
    G3_SIMD=$simd "$HERE/callgrind-frames.sh" "$B" | sed "s/^/$path /" >>"$T/frames"
done
echo
awk -v budget=3330000 '
    FNR == NR { n[$1 " " $2 " " $3] = $4; order[++rows] = $1 " " $2 " " $3; next }
    $2 ~ /^[23]$/ { t[$1 " " $2 " " $3] = $4 }
    END {
        split("zoom2 0.8 scale2x 2 smooth 2.5", g)
        for (i = 1; i < 6; i += 2) timeGoal[g[i]] = g[i + 1]
        printf "%-8s %-5s %-9s %12s %8s %9s  %s\n", "kernel", "bytes", "path", "instr/frame", "budget", "time/copy", "goal"
        for (r = 1; r <= rows; r++) {
            split(order[r], k, " ")
            s = k[1]; bytes = k[2]; path = k[3]
            goal = "-"
            if (bytes == 3 && path != "portable") {
                goal = "runs the portable 3-byte kernel"
            } else if (bytes == 3) {
                two = n[s " 2 " path]
                goal = sprintf("<= 3x the 2-byte count (%.2fx): %s", n[order[r]] / two, n[order[r]] <= 3 * two ? "met" : "NOT MET")
            } else if (path != "portable") {
                goal = sprintf("time <= %sx copy: %s", timeGoal[s], t[order[r]] <= timeGoal[s] ? "met" : "NOT MET")
            } else {
                goal = "ARM counts: bench/arm-count.sh"
            }
            printf "%-8s %-5s %-9s %12d %7.1f%% %8.2fx  %s\n", s, bytes, path, n[order[r]], 100 * n[order[r]] / budget, t[order[r]], goal
        }
    }' "$T/counts" "$T/times"
echo
echo "real frames of every level, 2 bytes (instructions: maximum, with the median beside the goal)"
awk -v budget=3330000 '
    { med[$1 " " $2] = $4; max[$1 " " $2] = $5; calls[$1 " " $2] = $3; if (!seen[$1]++) paths[++np] = $1 }
    function row(what, path, m, x, goal) {
        printf "%-22s %-9s %12d %7.1f%%  median %d; %s\n", what, path, x, 100 * x / budget, m, goal
    }
    END {
        p = paths[1]
        row("frame of play", "-", med[p " play"], max[p " play"], "-")
        d = max[p " darkened"]
        row("darkened frame", "-", med[p " darkened"], d, sprintf("<= 600000: %s", d <= 600000 ? "met" : "NOT MET"))
        row("sound, 1/60 s", "-", med[p " mixing"] / 60, max[p " mixing"] / 60, "music and two effects")
        for (i = 1; i <= np; i++) {
            p = paths[i]
            row("Scale2X of play", p, med[p " scale2x"], max[p " scale2x"], "-")
            whole = max[p " play"] + max[p " scale2x"] + max[p " mixing"] / 60
            row("doubled frame", p, med[p " play"] + med[p " scale2x"] + med[p " mixing"] / 60, whole,
                sprintf("composed + Scale2X + sound; handheld goal <= 1665000 (on ARMv7): %s here",
                        whole <= 1665000 ? "within" : "over"))
        }
    }' "$T/frames"
# The browser build's frames beside the native ones, when it is built (make web).
echo
WEB="${2:-build-web}"
cd "$HERE/.."
if [ -f "$WEB/bench.html" ]; then
    sh "$HERE/web-frames.sh" "$B" "$WEB"
else
    echo "browser build: not built ($WEB/bench.html missing; make web)"
fi
