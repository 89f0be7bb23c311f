#!/bin/sh
# Runs every fuzz target of a G3_FUZZ build for RUNS executions each, one
# after the other, each in FORKS processes; seeds are copied into
# BUILD/seeds/NAME, new inputs go to BUILD/corpus/NAME, crashes and hangs
# to BUILD/crashes/ (keep each as tests/fuzz/regress/NAME/ once fixed).
# Usage: run.sh BUILD RUNS FORKS
set -u
B=$(cd "$1" && pwd)
RUNS=$2
FORKS=$3
mkdir -p "$B/crashes"
status=0
while read -r name seeds; do
    mkdir -p "$B/corpus/$name" "$B/seeds/$name"
    for s in $seeds; do
        if [ -d "$s" ]; then cp "$s"/* "$B/seeds/$name/" 2>/dev/null; else cp "$s" "$B/seeds/$name/"; fi
    done
    log="$B/fuzz-$name.log"
    if "$B/fuzz_$name" -fork="$FORKS" -runs="$RUNS" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$B/crashes/$name-" "$B/corpus/$name" "$B/seeds/$name" >"$log" 2>&1 </dev/null
    then verdict=clean; else verdict=FAILED; status=1; fi
    runs=$(sed -n 's/^INFO: fuzzed for \([0-9]*\) iterations.*/\1/p' "$log" | tail -n 1)
    secs=$(sed -n 's/^INFO: exiting: [0-9]* time: \([0-9]*\)s.*/\1/p' "$log" | tail -n 1)
    printf '%-9s %-7s %9s executions in %6s s\n' "$name" "$verdict" "${runs:-?}" "${secs:-?}"
    [ "$verdict" = clean ] || tail -n 30 "$log"
done <"$B/fuzz-seeds.txt"
exit $status
