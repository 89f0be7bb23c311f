#!/bin/sh
# Every shipped level passes levtool check, and every playing level is beaten
# by its proof replay: one life from the level's start to the open door
# within the time limit, played from the build's maps archive, ending with
# exactly the result line and world digest pinned beside the replay
# (glimb3NN.pin). A change to the rules or a level that moves either fails
# here until scripts/pin-proofs.sh pins the new outcome on purpose.
set -eu
B="$1"
S="$(cd "$(dirname "$0")/../.." && pwd)"
fail=0

for text in "$S"/assets/levels/glimb3*.txt; do
    "$B/levtool" check "$text" || { echo "FAIL: levtool check $text"; fail=1; }
done

cd "$B"
for n in 01 02 03 04 05 06 07 08 09 10; do
    proof="$S/assets/replays/glimb3$n.txt"
    pin="$S/assets/replays/glimb3$n.pin"
    got="$("$B/replay" --digest "glimb3$n" "$proof" 2>&1)" || true
    case "$got" in
    result=made-it*) ;;
    *) echo "FAIL: glimb3$n: $got"; fail=1; continue ;;
    esac
    if [ ! -f "$pin" ]; then
        echo "FAIL: glimb3$n: no pinned outcome $pin"; fail=1
    elif [ "$got" != "$(cat "$pin")" ]; then
        echo "FAIL: glimb3$n: the outcome moved (scripts/pin-proofs.sh pins it on purpose)"
        echo "  pinned: $(tr '\n' ' ' < "$pin")"
        echo "  now:    $(echo "$got" | tr '\n' ' ')"
        fail=1
    else
        echo "glimb3$n: $(echo "$got" | tr '\n' ' ')"
    fi
done
[ "$fail" = 0 ] && echo "level proofs: ok"
exit "$fail"
