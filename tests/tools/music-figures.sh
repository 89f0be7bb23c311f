#!/bin/sh
# The level tunes develop: each lasts at least a minute, at least three
# quarters of its patterns are its own (no copies), its loudness moves by
# at least 4 dB between its quiet and its loud seconds (10th to 90th
# percentile: a breakdown or a build, not one odd second), it leans at most
# 3 dB to either side, it has at least two samples heard in no other
# module, and it sounds in its first and last half second, so the loop
# has no gap. Prints the table of figures.
set -eu
B="$1"
fail() { echo "FAIL: $*"; exit 1; }
cd "$B"
table=$(./modrender --figures) || fail "modrender --figures failed"
echo "$table"
for n in 1.labyrinth 2.anctemple 3.happytimes 4.almostthere 5.risingsun 6.deepwildness \
         7.thechallenge 8.twinrainbow 9.yist 10.tastyflowers; do
    line=$(echo "$table" | awk -v n="$n" '$1 == n')
    [ -n "$line" ] || fail "$n is not in music.zda"
    faults=$(echo "$line" | awk '{
        if ($2 < 60) print "lasts " $2 " s";
        if ($4 < 0.75 * $3) print "has " $4 " patterns of its own in " $3 " orders";
        if ($6 - $5 < 4) print "keeps its loudness within " $6 - $5 " dB";
        if ($9 > 3 || $9 < -3) print "leans " $9 " dB";
        if ($10 < 2) print "has " $10 " sounds of its own";
        if ($11 < -45 || $12 < -45) print "is silent at its start or end (" $11 ", " $12 " dB): the loop has a gap";
    }' | tr '\n' ';')
    [ -z "$faults" ] || fail "$n $faults"
done
echo ok
