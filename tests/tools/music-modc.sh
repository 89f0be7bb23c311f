#!/bin/sh
# modc on small scores: pitches, phrases and repeats sound where they are
# written, a pass lasts its rows at its tempo and then ends, drums make
# sound, and a broken score stops at its line and leaves no module behind.
set -eu
B="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
near() { awk -v x="$1" -v want="$2" -v tol="$3" 'BEGIN { exit !(x >= want - tol && x <= want + tol) }'; }
build() { "$B/modc" "$T/$1.mus" "$T/$1.mod" > /dev/null || fail "modc $1 failed"; "$B/modrender" "$T/$1.mod" "$T/$1.wav" > /dev/null || fail "modrender $1 failed"; }
stat() { field=$1; file=$2; shift 2; sox "$file" -n remix - "$@" stat 2>&1 | awk -v f="$field" 'index($0, f) == 1 { print $NF }'; }

# Sine tones two octaves apart in the two registers; a transposed phrase
# and a repeat group. One-cycle samples of 32 and 128 bytes play a little
# flat (A4 at 436 Hz), the same for every instrument.
while IFS='|' read -r range tokens hz; do
    cat > "$T/tone.mus" <<S
sample t sine range $range vol 64 sustain 1 attack 0.01
def up c4:8 ~:8
pattern a rows 16
$tokens
order a
S
    build tone
    near "$(stat Rough "$T/tone.wav" trim 0.3 1)" "$hz" 5 || fail "'$tokens' sounds at $(stat Rough "$T/tone.wav" trim 0.3 1) Hz, not $hz"
done <<'CASES'
3|1 @t a4:16|436
1|2 @t a2:16|109
3|1 @t $up^7|388
3|1 @t [ a4:4 ]4|436
3|1 @t l8 c4 ~|259
3|1 @t f#4:16 # a sharp, then a comment|367
4|1 @t a4:16|436
CASES

# The other tone waves at A4 sound at the root (organ, the choir's "ah",
# fm's sidebands and the bell's inharmonic partials alike); the bell rings out (it is
# never looped) while the others hold.
peakHz() { sox "$1" -n remix - trim "$2" 0.5 stat -freq 2>&1 | awk 'NF == 2 && $1 + 0 > 50 && $2 + 0 > best { best = $2 + 0; hz = $1 } END { print hz }'; }
while IFS='|' read -r wave lo hi; do
    printf 'sample t %s range 3 vol 64 decay 0.5 sustain 0.8\npattern a rows 32\n1 @t a4:32\norder a\n' "$wave" > "$T/wave.mus"
    build wave
    hz=$(peakHz "$T/wave.wav" 0.2)
    awk -v x="$hz" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(x >= lo && x <= hi) }' || fail "$wave peaks at $hz Hz, not $lo to $hi"
    late=$(stat 'RMS     amp' "$T/wave.wav" trim 2.5 0.5)
    case $wave in
        bell) awk -v r="$late" 'BEGIN { exit !(r < 0.002) }' || fail "the bell still sounds after 2.5 s (RMS $late)" ;;
        *) awk -v r="$late" 'BEGIN { exit !(r > 0.02) }' || fail "$wave does not hold (RMS $late after 2.5 s)" ;;
    esac
done <<'CASES'
organ|430|442
fm|430|442
bell|430|442
choir|430|442
CASES

# The bright drums sound in their bands: the clap around its 1200 Hz, the
# metal hit high above its lowest square.
cat > "$T/drums.mus" <<'S'
sample c clap
sample m metal pitch 500 decay 0.4
pattern a rows 16
4 c:8 m:8
order a
S
build drums
while IFS='|' read -r drum at hz share; do
    all=$(stat 'RMS     amp' "$T/drums.wav" trim "$at" 0.5)
    high=$(stat 'RMS     amp' "$T/drums.wav" trim "$at" 0.5 sinc "$hz")
    awk -v a="$all" -v h="$high" -v s="$share" 'BEGIN { exit !(a > 0.005 && h * h > s * a * a) }' ||
        fail "the $drum is dull or silent (RMS $all, above $hz Hz $high)"
done <<'CASES'
clap|0|800|0.55
metal|0.96|2000|0.8
CASES

# Volumes: %50 halves the notes that follow on its channel line, explicit
# volumes too; a slide keeps the volume it slides from; gain 50 halves
# the whole song.
level() { stat 'RMS     amp' "$T/$1.wav" trim "$2" 0.3; }
ratio() { awk -v a="$1" -v b="$2" -v lo="$3" -v hi="$4" 'BEGIN { exit !(b > 0 && a / b >= lo && a / b <= hi) }'; }
cat > "$T/vol.mus" <<'S'
sample t square range 3 vol 64 sustain 1 attack 0.01
pattern a rows 64
1 @t c4:16 %50 c4:16 c4:16v40 e4:16/4
order a
S
build vol
ratio "$(level vol 2.1)" "$(level vol 0.6)" 0.45 0.55 || fail "%50 plays at $(level vol 2.1) against $(level vol 0.6)"
ratio "$(level vol 4.0)" "$(level vol 0.6)" 0.27 0.35 || fail "%50 of v40 plays at $(level vol 4.0) against $(level vol 0.6)"
ratio "$(level vol 6.2)" "$(level vol 4.0)" 0.9 1.1 || fail "the slide changed the volume: $(level vol 6.2) after $(level vol 4.0)"
sed 's/^sample/gain 50\nsample/' "$T/vol.mus" > "$T/half.mus"
build half
ratio "$(level half 0.6)" "$(level vol 0.6)" 0.45 0.55 || fail "gain 50 plays at $(level half 0.6) against $(level vol 0.6)"
ratio "$(level half 4.0)" "$(level vol 4.0)" 0.45 0.55 || fail "gain 50 leaves v40 at $(level half 4.0) against $(level vol 4.0)"

# Length: 3 orders of 16 rows at speed 3, tempo 100 last 3.6 s; the pass
# ends (libmodplug pads the last buffer and fades 0.1 s) and is not looped.
cat > "$T/len.mus" <<'S'
speed 3
tempo 100
sample hi square range 3 decay 0.05 sustain 0.5
sample k kick
sample s snare
sample h hat
pattern a rows 16
1 @hi l4 c4 e4 g4 c5a47
4 l4 k h s h
pattern b rows 16
1 @hi l4 g4 e4 c4:8~
4 [ k:2 h:2 ]4
order a b a
S
"$B/modc" "$T/len.mus" "$T/len.mod" > "$T/out" || fail "modc len failed"
grep -q 'len.mod: 3.60 s' "$T/out" || fail "modc reports $(cat "$T/out")"
"$B/modrender" "$T/len.mod" "$T/len.wav" > /dev/null || fail "modrender len failed"
len=$(soxi -D "$T/len.wav")
awk -v l="$len" 'BEGIN { exit !(l >= 3.6 && l <= 3.8) }' || fail "the pass renders $len s, not 3.6"
[ "$(soxi -r "$T/len.wav") $(soxi -c "$T/len.wav") $(soxi -b "$T/len.wav")" = "22050 2 16" ] || fail "not 22050 Hz 16-bit stereo"
awk -v r="$(stat 'RMS     amp' "$T/len.wav" trim 0.6 0.6)" 'BEGIN { exit !(r > 0.02) }' || fail "the drums of pattern b are silent"

# Broken scores: each stops with its line and keeps the old module.
while IFS='|' read -r line text; do
    printf "$text" > "$T/bad.mus"
    echo keep > "$T/bad.mod"
    if "$B/modc" "$T/bad.mus" "$T/bad.mod" 2>"$T/err" >/dev/null; then fail "accepted: $text"; fi
    grep -q "bad.mus:$line: " "$T/err" || fail "no line $line in the message for '$text': $(cat "$T/err")"
    [ "$(cat "$T/bad.mod")" = keep ] || fail "'$text' replaced the module"
    ! ls "$T"/bad.mod.*tmp >/dev/null 2>&1 || fail "'$text' left a temporary file"
done <<'CASES'
1|sample a kazoo\n
1|sample c4 sine\n
1|sample a sine range 7\n
1|sample a sine decay\n
3|sample a sine\npattern p rows 4\n1 @b c4:4\norder p\n
3|sample a sine\npattern p rows 4\n1 @a c9:4\norder p\n
2|sample a sine\npattern p rows 4\n1 @a c4:2\norder p\n
3|sample a sine\npattern p rows 4\n1 @a c4:8\norder p\n
3|sample a sine\npattern p rows 4\n1 c4:4\norder p\n
3|sample a sine\npattern p rows 4\n1 @a c4:4a37~\norder p\n
3|sample a sine\npattern p rows 4\n1 @a c4:4v80\norder p\n
3|sample a sine\npattern p rows 4\n1 @a c4:4/8v20\norder p\n
3|sample a sine\npattern p rows 4\n1 @a [ c4:2 ]2 ]\norder p\n
4|sample a sine\ndef x $x\npattern p rows 4\n1 @a $x\norder p\n
4|sample a sine\npattern p rows 4\n1 @a c4:4\norder p q\n
4|sample a sine\npattern p rows 4\n1 @a c4:4\npattern q rows 4\norder p\n
2|sample a sine\nsample b sine\npattern p rows 4\n1 @a c4:4\norder p\n
2|sample a sine\npattern p rows 4\n1 @a c4:3 c4v20\n2 @a c4:3 c4v20\n3 @a c4:3 c4v20\n4 @a c4:3 c4v20\norder p\n
1|tempo 300\n
1|gain 0\n
1|sample a saw index 2\n
1|sample a fm ratio 13\n
3|sample a sine\npattern p rows 4\n1 @a %%120 c4:4\norder p\n
CASES
printf 'sample a sine\n' > "$T/noorder.mus"
if "$B/modc" "$T/noorder.mus" "$T/x.mod" 2>/dev/null; then fail "a score without an order was accepted"; fi
if "$B/modc" "$T/missing.mus" "$T/x.mod" 2>"$T/err"; then fail "a missing score was accepted"; fi
grep -q 'cannot read' "$T/err" || fail "no message for a missing score"
[ ! -e "$T/x.mod" ] || fail "a failed run wrote a module"
head -c 3000 /dev/urandom > "$T/noise.mod"
if "$B/modrender" "$T/noise.mod" "$T/noise.wav" 2>/dev/null; then fail "modrender played noise"; fi
[ ! -e "$T/noise.wav" ] || fail "modrender wrote a file for noise"
echo ok
