#!/bin/sh
# make bench's row of the browser build: the composed, darkened and
# doubled (Scale2X) frames of every level (bench/frames.cpp), in headless
# Chromium and natively in the same run, in milliseconds per frame.
#   bench/web-frames.sh NATIVE WEB
set -eu
NATIVE="$(cd "$1" && pwd)"
WEB="$(cd "$2" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
(cd "$NATIVE" && ./bench_frames) >"$T/native"
G3_WEB_NPM="$WEB/npm" node "$HERE/web-frames.mjs" "$WEB" >"$T/web"
echo "browser build: every level, milliseconds per frame (median, max), headless Chromium beside native"
awk '
    /^composed frames/ { if (FNR == NR) path = $NF; sub(/[):]+$/, "", path) }
    /^every level/ { all = 1; next }
    all && /frames/ {
        what = $1 == "Scale2X" ? "doubled (Scale2X)" : $1 == "play" ? "composed (play)" : $1
        med = $(NF - 4) / 1000; max = $(NF - 1) / 1000
        if (FNR == NR) { nmed[what] = med; nmax[what] = max; order[++n] = what } else { wmed[what] = med; wmax[what] = max }
    }
    FNR == 1 && NR > 1 { all = 0 }
    END {
        printf "%-18s %-22s %-22s %s\n", "", "native, " path " path", "browser, portable", "browser/native"
        printf "%-18s %10s %10s  %10s %10s  %7s\n", "frame", "median", "max", "median", "max", "median"
        for (i = 1; i <= n; i++) {
            w = order[i]
            printf "%-18s %10.4f %10.4f  %10.4f %10.4f  %7.1fx\n", w, nmed[w], nmax[w], wmed[w], wmax[w], wmed[w] / nmed[w]
        }
    }' "$T/native" "$T/web"
