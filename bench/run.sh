#!/bin/sh
# make bench: every benchmark program, then instruction counts per frame of
# the scalers under callgrind (repeatable on a noisy machine).
set -eu
B="${1:-build}"
for b in "$B"/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
exec "$(dirname "$0")/callgrind-scalers.sh" "$B"
