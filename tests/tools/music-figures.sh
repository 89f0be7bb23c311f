#!/bin/sh
# Every tune is bright, varied and leaves room for the effects: at least
# 10 % of its energy above 2 kHz, at most 30 % of its seconds heard again
# sample for sample, a second-by-second loudness that moves (a spread of
# at least 3 dB: builds and drops), peaks at or below -1 dBFS with no
# clipped sample, and at least two instruments that sound like none of
# another tune's. The level tunes also last at least a minute, lean at
# most 3 dB to either side and sound in their first and last half second,
# so the loop has no gap. Prints the table of figures.
set -eu
B="$1"
fail() { echo "FAIL: $*"; exit 1; }
cd "$B"
table=$(./modrender --figures) || fail "modrender --figures failed"
echo "$table"
for n in 0.glimb3-title 1.labyrinth 2.anctemple 3.happytimes 4.almostthere 5.risingsun 6.deepwildness \
         7.thechallenge 8.twinrainbow 9.yist 10.tastyflowers x.levelcomplete y.jingle; do
    line=$(echo "$table" | awk -v n="$n" '$1 == n')
    [ -n "$line" ] || fail "$n is not in music.zda"
    faults=$(echo "$line" | awk -v level="$(echo "$n" | grep -c '^[1-9]')" '{
        if ($3 + 0 < 10) print "has " $3 " of its energy above 2 kHz";
        if ($4 + 0 > 30) print "repeats " $4 " of itself";
        if ($7 < 3) print "keeps its loudness within a spread of " $7 " dB";
        if ($8 > -1) print "peaks at " $8 " dBFS";
        if ($9 > 0) print "clips " $9 " samples";
        if ($11 < 2) print "has " $11 " instruments of its own";
        if (level && $2 < 60) print "lasts " $2 " s";
        if (level && ($10 > 3 || $10 < -3)) print "leans " $10 " dB";
        if (level && ($12 < -45 || $13 < -45)) print "is silent at its start or end (" $12 ", " $13 " dB): the loop has a gap";
    }' | tr '\n' ';')
    [ -z "$faults" ] || fail "$n $faults"
done
echo ok
