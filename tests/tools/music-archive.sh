#!/bin/sh
# Every module of music.zda plays for its intended time through the game's
# mixer settings and is not silent: level tunes at least a minute before
# they repeat, the level-complete fanfare 4 to 6 s, the jingle 2 to 4 s.
set -eu
B="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$B"
./modrender "$T" > /dev/null || fail "modrender of the archive failed"
[ "$(ls "$T" | wc -l)" -eq 13 ] || fail "the archive renders $(ls "$T" | wc -l) modules, not 13"
while read -r name lo hi; do
    wav="$T/$name.wav"
    [ -e "$wav" ] || fail "$name is not in music.zda"
    len=$(soxi -D "$wav")
    # libmodplug ends a pass with up to 0.15 s of padding and fade.
    awk -v l="$len" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(l >= lo && l <= hi + 0.15) }' ||
        fail "$name lasts $len s, not $lo to $hi"
    rms=$(sox "$wav" -n remix - stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
    # Not silent; the tunes sit low enough (about -30 dBFS) for the effects to cut through.
    awk -v r="$rms" 'BEGIN { exit !(r > 0.015) }' || fail "$name is too quiet (RMS $rms)"
done <<'LIST'
0.glimb3-title 30 600
1.labyrinth 60 600
2.anctemple 60 600
3.happytimes 60 600
4.almostthere 60 600
5.risingsun 60 600
6.deepwildness 60 600
7.thechallenge 60 600
8.twinrainbow 60 600
9.yist 60 600
10.tastyflowers 60 600
x.levelcomplete 4 6
y.jingle 2 4
LIST
echo ok
