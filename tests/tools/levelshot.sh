#!/bin/sh
# levelshot draws a whole level the width of its map, as the game's view
# does: an acidfish's cell shows the water it swims in, not the sky.
set -eu
B="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
{
    printf 'map\n'
    for r in 1 2 3 4 5 6 7 8 9; do printf '.........................\n'; done
    printf '..~~~~~~~~~~~~~~~~~~~~.[]\n'
    printf '@.~~~~~a~~~~~~~~~~~~~~.{}\n'
    printf '#########################\n'
} > "$T/fish.txt"
"$B/levtool" build "$T/fish.txt" "$T/fish.bin" || fail "build fish.txt"
(cd "$B" && ./levelshot "$T/fish.bin" "$T/fish.bmp") || fail "levelshot fish.bin"
python3 - "$T/fish.bmp" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
off = struct.unpack_from("<I", d, 10)[0]
w, h = struct.unpack_from("<ii", d, 18)
bpp = struct.unpack_from("<H", d, 28)[0]
if (w, h) != (25 * 16, 192):
    sys.exit(f"FAIL: a level of 25 columns drawn {w}x{h}")
step = bpp // 8
row = (w * step + 3) // 4 * 4
px = lambda x, y: d[off + (h - 1 - y) * row + step * x:off + (h - 1 - y) * row + step * x + 3]
# the top-left pixel of the fish's cell (see-through in its picture) against
# the same pixel of a plain water cell beside it
fish, water = px(7 * 16, 10 * 16), px(9 * 16, 10 * 16)
if fish != water:
    sys.exit(f"FAIL: the acidfish's cell shows {fish.hex()} where its water shows {water.hex()}")
PY
echo ok
