#!/bin/sh
# Every proof replay reaches the open exit under the emulator with the very
# result line and world digest of the native build and of its pin: the
# world is integer logic, so the same inputs give the same frames, score,
# rings and world on every machine.
# Arguments: the cross build tree, the native build tree, the emulator.
set -eu
B="$1"
H="$2"
shift 2
S="$(cd "$(dirname "$0")/../.." && pwd)"
fail=0
for n in 01 02 03 04 05 06 07 08 09 10; do
    proof="$S/assets/replays/glimb3$n.txt"
    want="$(cd "$H" && "$H/replay" --digest "glimb3$n" "$proof" 2>&1)" || true
    got="$(cd "$B" && "$@" "$B/replay" --digest "glimb3$n" "$proof" 2>&1)" || true
    echo "glimb3$n: $(echo "$got" | tr '\n' ' ')"
    case "$want" in
    result=made-it*) ;;
    *) echo "FAIL: glimb3$n natively: $want"; fail=1 ;;
    esac
    [ "$got" = "$want" ] || { echo "FAIL: glimb3$n: native $(echo "$want" | tr '\n' ' ')"; fail=1; }
    [ "$got" = "$(cat "$S/assets/replays/glimb3$n.pin")" ] || { echo "FAIL: glimb3$n: not its pin"; fail=1; }
done
[ "$fail" = 0 ] && echo "replays: the same lines as natively"
exit "$fail"
