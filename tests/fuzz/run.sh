#!/bin/sh
# Runs every fuzz target of a G3_FUZZ build for RUNS executions each, one
# after the other, each in FORKS processes; seeds are copied into
# BUILD/seeds/NAME, new inputs go to BUILD/corpus/NAME, crashes, timeouts,
# leaks and memory blow-ups to BUILD/crashes/ (keep each as
# tests/fuzz/regress/NAME/ once fixed). A target is clean only when
# libFuzzer says so and it saved no input: fork mode by itself carries on
# past a timeout or an out-of-memory child.
# Usage: run.sh BUILD RUNS FORKS; FUZZ_TARGETS="NAME..." runs only those.
set -u
B=$(cd "$1" && pwd)
RUNS=$2
FORKS=$3
TIMEOUT=${FUZZ_TIMEOUT:-10}   # seconds one input may take
# Bytes an input may grow to: above the largest picture the game ships, but
# below the kept regression inputs, which would otherwise make every input
# that large and the run a few hundred executions a second.
MAX_LEN=${FUZZ_MAX_LEN:-262144}
mkdir -p "$B/crashes"
status=0
while read -r name seeds; do
    case " ${FUZZ_TARGETS:-$name} " in *" $name "*) ;; *) continue ;; esac
    mkdir -p "$B/corpus/$name" "$B/seeds/$name"
    for s in $seeds; do
        if [ -d "$s" ]; then cp "$s"/* "$B/seeds/$name/" 2>/dev/null; else cp "$s" "$B/seeds/$name/"; fi
    done
    log="$B/fuzz-$name.log"
    stamp="$B/crashes/.start-$name"
    touch "$stamp"
    if "$B/fuzz_$name" -fork="$FORKS" -runs="$RUNS" -timeout="$TIMEOUT" -max_len="$MAX_LEN" \
        -ignore_timeouts=0 -ignore_ooms=0 -ignore_crashes=0 -print_final_stats=1 \
        -artifact_prefix="$B/crashes/$name-" "$B/corpus/$name" "$B/seeds/$name" >"$log" 2>&1 </dev/null
    then verdict=clean; else verdict=FAILED; fi
    found=$(find "$B/crashes" -maxdepth 1 -type f -name "$name-*" -newer "$stamp")
    [ -z "$found" ] || verdict=FAILED
    runs=$(sed -n 's/^INFO: fuzzed for \([0-9]*\) iterations.*/\1/p' "$log" | tail -n 1)
    secs=$(sed -n 's/^INFO: exiting: [0-9]* time: \([0-9]*\)s.*/\1/p' "$log" | tail -n 1)
    printf '%-9s %-7s %9s executions in %6s s\n' "$name" "$verdict" "${runs:-?}" "${secs:-?}"
    if [ "$verdict" != clean ]; then
        status=1
        tail -n 30 "$log"
        for f in $found; do echo "saved input: $f"; done
        echo "log: $log"
    fi
done <"$B/fuzz-seeds.txt"
exit $status
