#!/bin/sh
# The cross build ships the native build's archives byte for byte, and the
# target's own content tools, run under the emulator, make every level,
# module, effect, picture and archive the same as the host's tools did.
# Arguments: the cross build tree, the native build tree, the emulator.
set -eu
B="$1"
H="$2"
shift 2
S="$(cd "$(dirname "$0")/../.." && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

for a in gfx music maps sound; do
    cmp -s "$B/data/$a.zda" "$H/data/$a.zda" || bad "$a.zda differs from the native build's"
done

mkdir "$T/maps" "$T/music" "$T/sound" "$T/gfx"
for f in "$B"/gen/maps/*.bin; do
    n=$(basename "$f" .bin)
    "$@" "$B/levtool" build "$S/assets/levels/$n.txt" "$T/maps/$n.bin" || bad "levtool on $n"
done
for f in "$B"/gen/music/*.mod; do
    n=$(basename "$f" .mod)
    "$@" "$B/modc" "$S/assets/music/$n.mus" "$T/music/$n.mod" >/dev/null || bad "modc on $n"
done
for f in "$B"/gen/sound/*.wav; do
    n=$(basename "$f" .wav)
    "$@" "$B/sfxsynth" "$S/assets/sfx/$n.sfx" "$T/sound/$n.wav" >/dev/null || bad "sfxsynth on $n"
done
"$@" "$B/gfxgen" build "$S/assets/gfx" "$T/gfx" >/dev/null || bad "gfxgen"
for f in "$B"/gen/maps/*.bin "$B"/gen/music/*.mod "$B"/gen/sound/*.wav "$B"/gfx/*.bmp; do
    kind=$(basename "$(dirname "$f")")
    cmp -s "$f" "$T/$kind/$(basename "$f")" || bad "the target's tools make another $kind/$(basename "$f")"
done
# The packer, fed the host's files in the build's order, as the build does.
"$@" "$B/zdatool" pack "$T/maps.zda" "$B"/gen/maps/*.bin >/dev/null || bad "zdatool pack"
cmp -s "$T/maps.zda" "$B/data/maps.zda" || bad "the target's zdatool packs another maps.zda"
[ "$fail" = 0 ] && echo "archives: the same on both machines"
exit "$fail"
