#!/bin/sh
# The proof replays played by the replay runner compiled to WebAssembly,
# under node: every level ends with exactly the result line and world
# digest pinned beside its replay, as the native runner does.
#   tests/web/replays.sh WEB NATIVE   (WEB holds replay.js, NATIVE data/)
set -eu
WEB="$(cd "$1" && pwd)"
cd "$2"
S="$(cd "$(dirname "$0")/../.." && pwd)"
fail=0
for pin in "$S"/assets/replays/glimb3*.pin; do
    name="$(basename "$pin" .pin)"
    got="$(node "$WEB/replay.js" --digest "$name" "$S/assets/replays/$name.txt" 2>&1)" || true
    if [ "$got" != "$(cat "$pin")" ]; then
        echo "FAIL: $name in WebAssembly"
        echo "  pinned: $(tr '\n' ' ' < "$pin")"
        echo "  now:    $(echo "$got" | tr '\n' ' ')"
        fail=1
    else
        echo "$name: $(echo "$got" | tr '\n' ' ')"
    fi
done
[ "$fail" = 0 ] && echo "proof replays in WebAssembly: ok"
exit "$fail"
