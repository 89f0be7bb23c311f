#!/bin/sh
# Every shipped level passes levtool check, and every playing level is beaten
# by its proof replay: one life from the level's start to the open door
# within the time limit, played from the build's maps archive.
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
    got="$("$B/replay" "glimb3$n" "$proof" 2>&1)" || true
    case "$got" in
    result=made-it*) echo "glimb3$n: $got" ;;
    *) echo "FAIL: glimb3$n: $got"; fail=1 ;;
    esac
done
[ "$fail" = 0 ] && echo "level proofs: ok"
exit "$fail"
