#!/bin/sh
# make bench: every benchmark program, then instruction counts per frame of
# the scalers under callgrind (repeatable on a noisy machine).
set -eu
B="$(cd "${1:-build}" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
# From the build directory, where the benchmarks find ./data.
cd "$B"
for b in ./bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
exec "$HERE/callgrind-scalers.sh" "$B"
