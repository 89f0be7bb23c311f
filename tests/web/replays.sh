#!/bin/sh
# The proof replays played by the replay runner compiled to WebAssembly,
# under node, through the native check of the pinned outcomes
# (tests/tools/levels-proofs.sh): every level must end with exactly the
# result line and world digest the native runner pins.
#   tests/web/replays.sh WEB NATIVE   (WEB holds replay.js; NATIVE levtool, data/)
set -eu
WEB="$(cd "$1" && pwd)"
NATIVE="$(cd "$2" && pwd)"
S="$(cd "$(dirname "$0")/../.." && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
printf '#!/bin/sh\nexec node "%s/replay.js" "$@"\n' "$WEB" > "$T/replay"
chmod +x "$T/replay"
ln -s "$NATIVE/levtool" "$T/levtool"
ln -s "$NATIVE/data" "$T/data"
sh "$S/tests/tools/levels-proofs.sh" "$T"
