#!/bin/sh
# The sea mine reads at a glance: its shell (all but the outline and the lamp)
# stands out of the backdrop and of the water at least as well as a ring
# does, and its three lamp frames differ enough to be seen blinking.
set -eu
B="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
"$B/zdatool" extract "$B/data/gfx.zda" blocks.bmp "$T/blocks.bmp" || fail "no blocks.bmp in gfx.zda"
"$B/zdatool" extract "$B/data/gfx.zda" back.bmp "$T/back.bmp" || fail "no back.bmp in gfx.zda"
python3 - "$T/blocks.bmp" "$T/back.bmp" <<'PY'
import struct, sys
from collections import Counter

def pixels(path):
    d = open(path, "rb").read()
    off = struct.unpack_from("<I", d, 10)[0]
    w, h = struct.unpack_from("<ii", d, 18)
    row = (w * 3 + 3) // 4 * 4
    return w, h, lambda x, y: tuple(reversed(d[off + (h - 1 - y) * row + 3 * x:off + (h - 1 - y) * row + 3 * x + 3]))

_, _, block_px = pixels(sys.argv[1])
def cell(i):
    return [block_px(16 * (i % 20) + x, 16 * (i // 20) + y) for y in range(16) for x in range(16)]

KEY, INK = (255, 0, 255), (20, 16, 30)
def luminance(c):
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = map(lin, c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b
def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)
# The body of a block: its pixels but the see-through ones, the ink outline
# and those that change between the given frames (the mine's blinking lamp).
def body_contrast(i, behind, frames=()):
    frames = [cell(f) for f in frames]
    body = [p for k, p in enumerate(cell(i)) if p not in (KEY, INK) and all(f[k] == p for f in frames)]
    return sum(contrast(p, behind) for p in body) / len(body)

bw, bh, back_px = pixels(sys.argv[2])
sky = Counter(back_px(x, y) for y in range(bh) for x in range(bw)).most_common(1)[0][0]
water = Counter(cell(85)).most_common(1)[0][0]
bad = False
for name, behind in (("the backdrop", sky), ("the water", water)):
    ring, mine = body_contrast(41, behind), body_contrast(140, behind, (221, 222))
    if mine < ring:
        print(f"FAIL: against {name} {behind} the mine's shell has contrast {mine:.2f}, a ring {ring:.2f}")
        bad = True
if cell(140) != cell(220):
    print("FAIL: the mine in the map (140) is not its first frame (220)")
    bad = True
for a, b in ((220, 221), (221, 222), (222, 220)):
    differ = sum(1 for p, q in zip(cell(a), cell(b)) if sum(abs(u - v) for u, v in zip(p, q)) >= 120)
    if differ < 16:
        print(f"FAIL: mine frames {a} and {b} differ clearly in {differ} pixels")
        bad = True
sys.exit(1 if bad else 0)
PY
echo ok
