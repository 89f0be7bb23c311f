#!/bin/sh
# Every picture the game loads is in data/gfx.zda as a BMP that SDL decodes
# (uncompressed, 24-bit or 8-bit, bottom-up, whole) and of the size the game
# cuts it by: the block sheet 320x192, the stories 320x240, the font sheets in
# whole cells holding at least the glyphs from the space to "_".
# Arguments: the build tree, and the tree holding zdatool if it is another.
set -eu
B="$1"
TOOLS="${2:-$1}"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
Z="$B/data/gfx.zda"
[ -f "$Z" ] || fail "no $Z"
"$TOOLS/zdatool" list "$Z" > "$T/list" || fail "zdatool cannot list $Z"

u32() { od -An -tu4 -j"$2" -N4 "$1" | tr -d ' '; }
u16() { od -An -tu2 -j"$2" -N2 "$1" | tr -d ' '; }

# check NAME: extracts NAME.bmp, checks its header, sets W and H.
check() {
    grep -q "^$1.bmp " "$T/list" || fail "$1.bmp is not in gfx.zda"
    f="$T/$1.bmp"
    "$TOOLS/zdatool" extract "$Z" "$1.bmp" "$f" || fail "cannot extract $1.bmp"
    [ "$(head -c 2 "$f")" = "BM" ] || fail "$1.bmp is not a BMP"
    size=$(wc -c < "$f")
    [ "$(u32 "$f" 2)" -eq "$size" ] || fail "$1.bmp: header size $(u32 "$f" 2) but $size bytes"
    [ "$(u32 "$f" 14)" -eq 40 ] || fail "$1.bmp: not a BITMAPINFOHEADER"
    W=$(u32 "$f" 18)
    H=$(u32 "$f" 22)
    bits=$(u16 "$f" 28)
    [ "$W" -ge 1 ] && [ "$W" -le 4096 ] || fail "$1.bmp: width $W"
    [ "$H" -ge 1 ] && [ "$H" -le 4096 ] || fail "$1.bmp: height $H (rows must run bottom-up)"
    [ "$(u32 "$f" 30)" -eq 0 ] || fail "$1.bmp is compressed"
    [ "$bits" -eq 24 ] || [ "$bits" -eq 8 ] || fail "$1.bmp has $bits bits per pixel"
    row=$(( (W * bits / 8 + 3) / 4 * 4 ))
    [ $(( $(u32 "$f" 10) + row * H )) -le "$size" ] || fail "$1.bmp is truncated"
}

size_is() {
    check "$1"
    [ "$W" -eq "$2" ] && [ "$H" -eq "$3" ] || fail "$1.bmp is ${W}x$H, not $2x$3"
}

font_cells() {
    check "$1"
    [ $((W % $2)) -eq 0 ] && [ $((H % $2)) -eq 0 ] || fail "$1.bmp ${W}x$H is not in $2-pixel cells"
    [ $(( (W / $2) * (H / $2) )) -ge 64 ] || fail "$1.bmp holds fewer than the 64 glyphs up to _"
}

size_is blocks 320 192
for s in a b c d e; do size_is story$s 320 240; done
font_cells font 8
font_cells fontbig 16
check back
[ "$H" -ge 192 ] || fail "back.bmp is $H rows high, the game area needs 192"
check logo
# the title draws it at y = (240 - H) / 2 - 56; the menu's first line is at 104
[ "$W" -le 320 ] && [ $(( (240 - H) / 2 - 56 + H )) -le 104 ] || fail "logo.bmp ${W}x$H does not fit above the title menu"
check tk-vesk
check tk-logo
[ "$W" -le 320 ] || fail "tk-logo.bmp is wider than the screen"
echo ok
