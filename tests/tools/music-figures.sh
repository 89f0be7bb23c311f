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
B=$(cd "$1" && pwd)
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The figures measure what they name, on two small modules that share a
# hat: one a pattern played twice at one level over the hat, the other
# two patterns that each rise from soft to full, on a sine.
cat > "$T/loop.mus" <<'S'
sample lead square range 3 vol 40 sustain 0.8 bright 64
sample h hat vol 40 decay 0.1
pattern a rows 32
1 @lead [ c4:2 e4:2 g4:2 c5:2 ]4
4 [ h:2 ]16
order a a
S
cat > "$T/calm.mus" <<'S'
sample soft sine range 3 vol 40 sustain 0.8
sample h hat vol 40 decay 0.1
pattern a rows 32
1 @soft %20 c4:8 e4:8 %100 g4:8 c5:8
pattern b rows 32
1 @soft %20 d4:8 f4:8 %100 a4:8 d5:8
4 r:30 h:2
order a b
S
mkdir "$T/data"
for n in loop calm; do "$B/modc" "$T/$n.mus" "$T/$n.mod" > /dev/null || fail "modc $n failed"; done
"$B/zdatool" pack "$T/data/music.zda" "$T/loop.mod" "$T/calm.mod" > /dev/null || fail "zdatool failed"
small=$(cd "$T" && "$B/modrender" --figures) || fail "modrender --figures failed on the small archive"
loop=$(echo "$small" | awk '$1 == "loop"')
calm=$(echo "$small" | awk '$1 == "calm"')
echo "$loop" | awk '{ exit !($4 + 0 >= 90 && $7 < 1 && $9 == 0 && $11 == 1) }' || fail "the repeated, level tune measures: $loop"
echo "$calm" | awk '{ exit !($4 + 0 < 10 && $7 >= 3 && $9 == 0 && $11 == 1) }' || fail "the rising, unrepeated tune measures: $calm"
awk -v a="$(echo "$loop" | awk '{ print $3 + 0 }')" -v b="$(echo "$calm" | awk '{ print $3 + 0 }')" 'BEGIN { exit !(a > 10 * b) }' ||
    fail "the square and hat are not brighter than the sine: $loop / $calm"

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
