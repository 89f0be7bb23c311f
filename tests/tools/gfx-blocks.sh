#!/bin/sh
# The block sheet in gfx.zda keeps the promises the game relies on: id 0 is
# all key colour; every sprite frame has a key-coloured background (a cell
# without one is drawn as an opaque square); the water surface of ids 160 and
# 161 is one wave whose last column runs into its first, because the game
# rotates the strip by random shifts; the figure's walk moves the whole body:
# each walk frame differs from the next above the legs (the body bobs, the
# arms swing), not only in its feet.
set -eu
B="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
"$B/zdatool" extract "$B/data/gfx.zda" blocks.bmp "$T/blocks.bmp" || fail "no blocks.bmp in gfx.zda"
convert "$T/blocks.bmp" txt:- > "$T/pixels" || fail "blocks.bmp does not decode"

SPRITES="1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 24 26 33 34 35 36 37 41 42 53 54 55 56 57 65 67 68
121 122 123 124 125 126 137 138 140 141 142 143 144 184 185 186 187 188 189 190 191 192 193 194 195 196 197
198 199 204 205 206 207 208 209 210 211 212 213 214 215 220 221 222 223 224 225 226 227 228 229 230"

awk -F'[,: ]+' -v sprites="$SPRITES" '
/^#/ { next }
{
    x = $1 + 0; y = $2 + 0; key = ($0 ~ /#FF00FF/)
    id = int(y / 16) * 20 + int(x / 16)
    keyed[id] += key
    if (id >= 1 && id <= 4) { split($0, f, " "); px[id, x % 16, y % 16] = f[3] }
    # first opaque row from the top of the water strip, per column
    if (y >= 128 && y < 144 && x < 32 && !key && !(x in crest)) crest[x] = y - 128
}
END {
    bad = 0
    if (keyed[0] != 256) { print "FAIL: block 0 is not all key colour"; bad = 1 }
    n = split(sprites, ids, /[ \n]+/)
    for (i = 1; i <= n; i++)
        if (ids[i] != "" && keyed[ids[i]] == 0) { print "FAIL: sprite " ids[i] " has no key-coloured pixel"; bad = 1 }
    for (c = 0; c < 32; c++) {
        if (!(c in crest) || crest[c] == 0) { print "FAIL: water column " c " has no see-through sky above the wave"; bad = 1; continue }
        d = crest[c] - crest[(c + 1) % 32]
        if (d > 1 || d < -1) { print "FAIL: the wave jumps " d " rows between columns " c " and " (c + 1) % 32; bad = 1 }
    }
    for (a = 1; a <= 4; a++) {
        b = a % 4 + 1; upper = 0
        for (yy = 0; yy < 13; yy++)
            for (xx = 0; xx < 16; xx++) upper += px[a, xx, yy] != px[b, xx, yy]
        if (upper < 24) { print "FAIL: walk frames " a " and " b " differ in only " upper " pixels above the feet"; bad = 1 }
    }
    exit bad
}' "$T/pixels"
echo ok
