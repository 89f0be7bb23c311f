#!/bin/sh
# The handheld package holds the game, its archives, the start script, the
# README and the licence; unpacked anywhere and started through its script
# from another folder, the game runs in its own folder and reaches the
# first intro screen (the maker's logo, where the jingle plays).
# Arguments: the cross build tree, the native build tree, the emulator.
set -eu
B="$1"
shift 2
S="$(cd "$(dirname "$0")/../.." && pwd)"
T=$(mktemp -d)
GPID=""
trap '[ -n "$GPID" ] && kill -9 "$GPID" 2>/dev/null; rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; [ -f "$T/log" ] && cat "$T/log"; exit 1; }

tarball=$(ls "$B"/glimb3-handheld-*.tar.gz) || fail "no package in $B"
mkdir "$T/unpacked" "$T/elsewhere" "$T/home"
tar xzf "$tarball" -C "$T/unpacked" || fail "$tarball does not unpack"
G="$T/unpacked/glimb3"
want="glimb3 glimb3.sh README.txt data/gfx.zda data/music.zda data/maps.zda data/sound.zda"
[ -f "$S/LICENSE" ] && want="$want LICENSE"
for f in $want; do [ -f "$G/$f" ] || fail "the package has no glimb3/$f"; done
[ -x "$G/glimb3.sh" ] && [ -x "$G/glimb3" ] || fail "the game or its script is not executable"
for a in gfx music maps sound; do
    cmp -s "$G/data/$a.zda" "$B/data/$a.zda" || fail "the package's $a.zda is not the build's"
done
[ ! -f "$S/LICENSE" ] || cmp -s "$G/LICENSE" "$S/LICENSE" || fail "the package's LICENSE is not the project's"
for word in D-pad START SELECT; do grep -q "$word" "$G/README.txt" || fail "the README says nothing of $word"; done

cd "$T/elsewhere"
GLIMB3_WRAPPER="$*" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$T/sound.raw" \
    HOME="$T/home" "$G/glimb3.sh" >"$T/log" 2>&1 &
GPID=$!
i=0
until [ -s "$T/sound.raw" ] &&
    sox -t raw -r 22050 -e signed -b 16 -c 2 "$T/sound.raw" -n stat 2>&1 |
    awk '/^Maximum amplitude/ { exit !($3 > 0.05) }'; do
    kill -0 "$GPID" 2>/dev/null || fail "the game ended before its first intro screen"
    i=$((i + 1)); [ $i -lt 300 ] || fail "no jingle within 60 s"
    sleep 0.2
done
[ "$(readlink "/proc/$GPID/cwd")" = "$G" ] || fail "the game runs in $(readlink "/proc/$GPID/cwd"), not in its folder"
[ -z "$(ls -A "$T/elsewhere")" ] || fail "the game wrote into the folder it was started from"
echo "package: unpacks, starts in its folder and plays the first intro screen"
