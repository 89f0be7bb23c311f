#!/bin/sh
# The effects the game loads from sound.zda: all thirteen in id order, each
# a 16-bit mono WAV at 22050 Hz lasting 0.05 to 2 s, starting and ending
# near silence, not silent, and about as loud as the others.
set -eu
B="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
A="$B/data/sound.zda"
NAMES="klonk krack aj blubb jipie chew knirk tada trdoor boink bat klack splash"

"$B/zdatool" list "$A" | cut -d' ' -f1 | tr '\n' ' ' > "$T/list"
[ "$(cat "$T/list")" = "$(for n in $NAMES; do printf '%s.wav ' "$n"; done)" ] ||
    fail "sound.zda holds: $(cat "$T/list")"

# The largest absolute sample of a stretch of sox output, 0..1.
peak() { sox "$@" stat 2>&1 | awk '/^Maximum amplitude/ { a = $3 } /^Minimum amplitude/ { b = -$3 } END { print (a > b ? a : b) }'; }
# Loudness in dB: the RMS of the loudest 50 ms.
loud() {
    sox "$1" -t dat - | awk -v r=22050 '
        /^;/ { next }
        { x[n++] = $2 * $2 }
        END { w = int(0.05 * r); if (w > n) w = n
              for (i = 0; i < w; i++) s += x[i]
              for (best = s; i < n; i++) { s += x[i] - x[i - w]; if (s > best) best = s }
              printf "%.2f\n", 10 * log(best / w) / log(10) }'
}
# True when awk's expression holds for x.
holds() { awk -v x="$1" "BEGIN { exit !($2) }"; }

for n in $NAMES; do
    f="$T/$n.wav"
    "$B/zdatool" extract "$A" "$n.wav" "$f"
    format="$(soxi -r "$f") $(soxi -c "$f") $(soxi -b "$f") $(soxi -e "$f")"
    [ "$format" = "22050 1 16 Signed Integer PCM" ] || fail "$n is $format"
    len=$(soxi -D "$f")
    holds "$len" "x >= 0.05 && x <= 2" || fail "$n lasts $len s"
    head=$(peak "$f" -n trim 0 0.001)
    tail=$(peak "$f" -n reverse trim 0 0.001)
    holds "$head" "x < 0.1" || fail "$n starts with a click: peak $head in its first ms"
    holds "$tail" "x < 0.1" || fail "$n ends with a click: peak $tail in its last ms"
    rms=$(sox "$f" -n stat 2>&1 | awk '/^RMS *amplitude/ { print $3 }')
    holds "$rms" "x > 0.02" || fail "$n is nearly silent: RMS $rms"
    echo "$n $len $rms $(loud "$f")" >> "$T/table"
done
# Even loudness: no effect more than 3 dB from the loudest.
awk '{ if (NR == 1 || $4 > hi) hi = $4; if (NR == 1 || $4 < lo) lo = $4 } END { exit !(hi - lo <= 3) }' "$T/table" ||
    fail "uneven loudness (name, s, RMS, loudest 50 ms in dB):
$(cat "$T/table")"
echo ok
