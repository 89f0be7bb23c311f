#!/bin/sh
# levtool: every shipped level passes check and survives dump then build byte
# for byte; broken level texts are refused with their line and column.
set -eu
B="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
L="$B/levtool"

# The levels of maps.zda, back to text and compiled again.
for name in $("$B/zdatool" list "$B/data/maps.zda" | cut -d' ' -f1); do
    "$B/zdatool" extract "$B/data/maps.zda" "$name" "$T/$name"
    "$L" dump "$T/$name" > "$T/$name.txt" || fail "dump $name"
    "$L" check "$T/$name.txt" || fail "check of dumped $name"
    "$L" build "$T/$name.txt" "$T/again.bin" || fail "build of dumped $name"
    cmp "$T/$name" "$T/again.bin" || fail "$name changed in dump then build"
done

# Levels with ids the default legend does not name round trip too: one with
# its own legend, one using as many ids as there are printable characters.
{
    printf 'legend X 0\nlegend Y 240\nmap\n'
    for r in 0 1 2 3 4 5 6 7 8 9 10 11; do printf '@...%s\n' "XY"; done
} > "$T/ids.txt"
"$L" build "$T/ids.txt" "$T/ids.bin" || fail "build ids.txt"
python3 - "$T/all.bin" <<'PY'
import sys
ids = list(range(149, 241)) + [65]  # with 0: 94 ids
cells = bytes(ids) + bytes(12 * 21 - len(ids))
open(sys.argv[1], "wb").write(bytes([20, 0]) + cells)
PY
for f in ids all; do
    "$L" dump "$T/$f.bin" > "$T/$f-dump.txt" || fail "dump $f"
    "$L" build "$T/$f-dump.txt" "$T/$f-again.bin" || fail "build of dumped $f"
    cmp "$T/$f.bin" "$T/$f-again.bin" || fail "$f changed in dump then build"
done

# A small valid level to break one way at a time.
good() {
    printf '# ok\nmap\n'
    for r in 1 2 3 4 5 6 7 8 9; do printf '..........\n'; done
    printf '.o......[]\n'
    printf '@.......{}\n'
    printf '##########\n'
}
good > "$T/good.txt"
"$L" check "$T/good.txt" || fail "good.txt is refused"

# expect NAME SED-SCRIPT MESSAGE: check of good.txt edited by the script
# exits 1 and prints MESSAGE (a grep pattern with its line and column).
expect() {
    sed "$2" "$T/good.txt" > "$T/$1.txt"
    if "$L" check "$T/$1.txt" 2> "$T/$1.err"; then fail "$1: check passed"; fi
    grep -q "$3" "$T/$1.err" || fail "$1: expected '$3', got: $(cat "$T/$1.err")"
}
expect unknown  '5s/^..../..Q./'             "$T/unknown.txt:5:3: unknown character 'Q'"
expect highid   '1a legend Q 241'             "$T/highid.txt:2:10: block id 241 is above 240"
expect nostart  's/^@/./'                    "$T/nostart.txt:2:1: no start marker"
expect nodoor   's/\[\]/../; s/{}/../'       "$T/nodoor.txt:12:2: rings but no open exit door"
expect halfdoor 's/{}/{./'                   "$T/halfdoor.txt:12:9: the exit door is not a full 2x2"
expect rows     '3d'                         "rows.txt:13:1: the map has 11 rows, a level has 12"
expect width    '5s/$/./'                    "$T/width.txt:5:11: row 3 has 11 cells, row 1 has 10"
expect extra    '$a ##########'              "$T/extra.txt:15:1: text after the 12 rows"
expect twice    '1a legend o 41\nlegend o 40' "$T/twice.txt:3:8: 'o' is already in the legend at line 2"

# Sixty-six platforms: the 65th in file order (column by column) is named.
{
    printf 'map\n'
    for r in 1 2 3 4 5 6; do printf '@%s\n' "$(printf '=%.0s' $(seq 11))"; done
    for r in 1 2 3 4 5 6; do printf '............\n'; done
} > "$T/platforms.txt"
if "$L" check "$T/platforms.txt" 2> "$T/platforms.err"; then fail "65 platforms pass"; fi
grep -q "platforms.txt:6:12: a 65th platform" "$T/platforms.err" || fail "65 platforms: $(cat "$T/platforms.err")"

# Stats of a level of known figures: ten hazards of every kind in 30
# columns, the crumbling floor not one; flags at 6 and 17; two rings inside
# the water (one amid it, one on the pool's floor), while the mine, the
# acidfish and a ring beside the pool are no holes.
{
    printf 'map\n'
    for r in 1 2 3 4 5 6; do printf '..............................\n'; done
    printf '........~~~...................\n'
    printf '........~o~~o.................\n'
    printf '....w...~~~~..................\n'
    printf '.m....F.#~~*~....F..........[]\n'
    printf '@.b..^.ht#oa~.s..sCC........{}\n'
    printf '##############################\n'
} > "$T/stats.txt"
"$L" stats "$T/stats.txt" > "$T/stats.out" || fail "stats of stats.txt"
cat > "$T/stats.want" <<'STATS'
length=30 hazards=10 per100=33.3
monsters masky=1 beetle=1 wingedeye=1 acidfish=1 skull=2
spikes=1 traps=2 mines=1
checkpoints=2 at=6,17 spacing=6,11,11 (start 0, door 28)
transparent-in-water=2
STATS
diff "$T/stats.want" "$T/stats.out" || fail "stats of stats.txt"

# A see-through cell amid water is refused, at its line and column: between
# water, above water, on the pool's floor; a ring beside the pool, a mine
# and an acidfish in it pass.
pool() {
    printf 'map\n'
    for r in 1 2 3 4 5 6; do printf '..........\n'; done
    printf '..%s.....\n' "$1" "$2" "$3"
    printf '..###.....\n'
    printf '@.......[]\n'
    printf '#......#{}\n'
}
hole() {  # NAME ROW1 ROW2 ROW3 LINE:COL
    pool "$2" "$3" "$4" > "$T/$1.txt"
    if "$L" check "$T/$1.txt" 2> "$T/$1.err"; then fail "$1: check passed"; fi
    grep -q "$1.txt:$5: block .* shows the backdrop through the water" "$T/$1.err" || fail "$1: $(cat "$T/$1.err")"
}
hole between   '~~~' '~o~' '~~~' 9:4
hole lift      '~~~' '~=~' '###' 9:4
hole below     '~~~' '#.#' '###' 9:4
hole floor     '~~~' '~~~' '#o#' 10:4
hole eye       '*~a' '~w~' '~~~' 9:4
pool '~~o' '~*#' '~a#' > "$T/nohole.txt"
"$L" check "$T/nohole.txt" || fail "a mine, an acidfish or a ring beside the pool is taken for a hole"

# What check takes for a block covering the backdrop really covers it: no
# see-through pixel in its picture, but for the mine and the acidfish (drawn
# over water) and the surface (drawn from the water strip). The blocks that
# leave their cell empty in play are holes whatever their picture.
"$B/zdatool" extract "$B/data/gfx.zda" blocks.bmp "$T/blocks.bmp" || fail "no blocks.bmp in gfx.zda"
for id in $(seq 0 239); do
    { printf 'legend X %d\nmap\n' "$id"; for r in 1 2 3 4 5 6 7 8 9; do printf '.......\n'; done
      printf '@.~X~..\n'; printf '#######\n'; printf '#######\n'; } > "$T/id.txt"
    if "$L" check "$T/id.txt" 2>&1 | grep -q "shows the backdrop"; then echo "$id hole"; else echo "$id covers"; fi
done > "$T/ids.out"
python3 - "$T/blocks.bmp" "$T/ids.out" <<'PY' || fail "levtool's covering blocks"
import struct, sys
d = open(sys.argv[1], "rb").read()
off = struct.unpack_from("<I", d, 10)[0]
w, h = struct.unpack_from("<ii", d, 18)
row = (w * 3 + 3) // 4 * 4
def keyed(i):
    for y in range(16):
        for x in range(16):
            X, Y = 16 * (i % 20) + x, h - 1 - (16 * (i // 20) + y)
            if d[off + Y * row + 3 * X:off + Y * row + 3 * X + 3] == bytes((255, 0, 255)):
                return True
    return False
bad = 0
for line in open(sys.argv[2]):
    i, what = line.split()
    i = int(i)
    if what == "covers" and keyed(i) and i not in (53, 140, 160, 161):
        print(f"FAIL: block {i} has see-through pixels, but check lets it stand in water")
        bad = 1
    if what == "covers" and i in (0, 9, 13, 22, 25, 26, 33, 40, 41, 66, 121, 137):
        print(f"FAIL: block {i} leaves its cell empty in play, but check lets it stand in water")
        bad = 1
sys.exit(bad)
PY

# More ids than printable characters: dump says so.
python3 - "$T/many.bin" <<'PY'
import sys
open(sys.argv[1], "wb").write(bytes([20, 0]) + bytes(range(241)) + bytes(12 * 21 - 241))
PY
if "$L" dump "$T/many.bin" > /dev/null 2> "$T/many.err"; then fail "dump of 241 ids passed"; fi
grep -q "more different block ids than characters" "$T/many.err" || fail "many: $(cat "$T/many.err")"

# Build refuses what it cannot encode and leaves no file behind.
if "$L" build "$T/unknown.txt" "$T/out.bin" 2>/dev/null; then fail "build of unknown.txt passed"; fi
[ ! -e "$T/out.bin" ] && ! ls "$T"/out.bin.*tmp >/dev/null 2>&1 || fail "build left a file"

# Dump refuses files that are not whole levels.
printf '\001\000abc' > "$T/short.bin"
if "$L" dump "$T/short.bin" 2> "$T/short.err"; then fail "dump of a short file passed"; fi
grep -q "5 bytes, a level of 2 columns has 26" "$T/short.err" || fail "short: $(cat "$T/short.err")"
echo ok
