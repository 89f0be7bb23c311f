#!/bin/sh
# Pins the outcome of the proof replays on purpose, after a change to the
# rules or to a level: writes assets/replays/glimb3NN.pin, the result line
# and the world digest of `replay --digest`, for the levels named (01 to
# 10, or glimb3NN) or for every level. The pinned outcome must be made-it.
#   scripts/pin-proofs.sh [BUILD] [LEVEL...]      (BUILD defaults to build)
# Then review `git diff assets/replays` and commit the pins with the change.
set -eu
S="$(cd "$(dirname "$0")/.." && pwd)"
B="build"
if [ $# -gt 0 ] && [ -d "$1" ]; then B="$1"; shift; fi
B="$(cd "$B" && pwd)"
[ -x "$B/replay" ] || { echo "pin-proofs: no $B/replay: build first (make build)" >&2; exit 1; }
levels="$*"
[ -n "$levels" ] || levels="01 02 03 04 05 06 07 08 09 10"
cd "$B"
for n in $levels; do
    n="${n#glimb3}"
    proof="$S/assets/replays/glimb3$n.txt"
    [ -f "$proof" ] || { echo "pin-proofs: no proof replay $proof" >&2; exit 1; }
    got="$("$B/replay" --digest "glimb3$n" "$proof" 2>&1)" || true
    case "$got" in
    result=made-it*) ;;
    *) echo "pin-proofs: glimb3$n does not make it, not pinned: $got" >&2; exit 1 ;;
    esac
    printf '%s\n' "$got" > "$S/assets/replays/glimb3$n.pin"
    echo "glimb3$n: $(echo "$got" | tr '\n' ' ')"
done
