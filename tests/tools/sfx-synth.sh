#!/bin/sh
# sfxsynth on small recipes: pitch, glides, layering and filters come out
# as written, every effect is levelled to the same loudness, and a broken
# recipe stops with its file and line and leaves no file behind.
set -eu
B="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
synth() { "$B/sfxsynth" "$T/$1.sfx" "$T/$1.wav" || fail "sfxsynth $1 failed"; }
# A field of sox's stat for a file and an optional effect chain.
stat() { field=$1; file=$2; shift 2; sox "$file" -n "$@" stat 2>&1 | awk -v f="$field" 'index($0, f) == 1 { print $NF }'; }
near() { awk -v x="$1" -v want="$2" -v tol="$3" 'BEGIN { exit !(x >= want - tol && x <= want + tol) }'; }

# A 1 kHz tone, and a second voice starting later that sets the length.
cat > "$T/tone.sfx" <<'R'
voice sine
  pitch 1000
  hold 0.1
voice sine   # layered, 0.2 s in
  at 0.2
  pitch 1000
  hold 0.1
  adsr 0 0 1 0.05
R
synth tone
[ "$(soxi -r "$T/tone.wav") $(soxi -c "$T/tone.wav") $(soxi -b "$T/tone.wav")" = "22050 1 16" ] || fail "tone is not 22050 Hz mono 16-bit"
near "$(soxi -D "$T/tone.wav")" 0.35 0.001 || fail "tone lasts $(soxi -D "$T/tone.wav") s, not 0.35"
near "$(stat 'Rough' "$T/tone.wav" trim 0.02 0.06)" 1000 30 || fail "tone is not at 1 kHz"
near "$(stat 'RMS     amp' "$T/tone.wav" trim 0.13 0.05)" 0 0.001 || fail "the gap between the voices is not silent"

# A glide from 300 to 1200 Hz: low at the start, high at the end.
printf 'voice sine\n  pitch 300 0.5 1200\n  hold 0.5\n' > "$T/glide.sfx"
synth glide
near "$(stat 'Rough' "$T/glide.wav" trim 0.01 0.04)" 310 40 || fail "glide does not start near 300 Hz"
near "$(stat 'Rough' "$T/glide.wav" trim 0.45 0.04)" 1150 80 || fail "glide does not end near 1200 Hz"

# Filtered noise (white noise measures about 5 kHz here): a low pass leaves
# it dull, a high pass bright. Both come out equally loud although one is
# written ten times quieter.
printf 'voice noise\n  hold 0.3\n  lowpass 300\n  level 0.1\n' > "$T/dull.sfx"
printf 'voice noise\n  hold 0.3\n  highpass 4000\n' > "$T/bright.sfx"
synth dull
synth bright
dull=$(stat 'Rough' "$T/dull.wav")
bright=$(stat 'Rough' "$T/bright.wav")
awk -v d="$dull" -v b="$bright" 'BEGIN { exit !(d < 2500 && b > 5300) }' || fail "filters: low pass at $dull Hz, high pass at $bright Hz"
# Steady noise: the RMS of the whole file is about its loudness; within
# 1.5 dB counts as even.
loud() { stat 'RMS     amp' "$1"; }
awk -v a="$(loud "$T/dull.wav")" -v b="$(loud "$T/bright.wav")" 'BEGIN { exit !(a / b > 0.84 && a / b < 1.19) }' || fail "levelling: RMS $(loud "$T/dull.wav") against $(loud "$T/bright.wav")"

# Broken recipes: each stops with the file and line, and neither replaces
# an existing output nor leaves a temporary file.
while IFS='|' read -r line text; do
    printf "$text" > "$T/bad.sfx"
    echo keep > "$T/bad.wav"
    if "$B/sfxsynth" "$T/bad.sfx" "$T/bad.wav" 2>"$T/err"; then fail "accepted: $text"; fi
    grep -q "bad.sfx:$line: " "$T/err" || fail "no line $line in the message for '$text': $(cat "$T/err")"
    [ "$(cat "$T/bad.wav")" = keep ] || fail "'$text' replaced the output"
    ! ls "$T"/bad.wav.*tmp >/dev/null 2>&1 || fail "'$text' left a temporary file"
done <<'CASES'
1|hold 0.1\n
2|voice sine\n  wobble 3\n
1|voice kazoo\n
2|voice sine\n  hold fast\n
2|voice sine\n  hold 0.1s\n
3|voice sine\n  hold 0.1\n  pitch 99999\n
3|voice sine\n  hold 0.1\n  pitch 300 0.2 400 0.1 500\n
3|voice sine\n  hold 0.1\n  pitch 300 0.2\n
3|voice sine\n  hold 0.1\n  adsr 0.1 0.1 2 0.1\n
3|voice sine\n  hold 0.1\n  vowel a 0.1 y\n
3|voice sine\n  hold 0.1\n  repeat 2.5 0.1\n
1|voice sine\n  adsr 0 0 1 0\nvoice sine\n  hold 0.1\n
1|voice sine\n  hold 9\n  repeat 3 1\n
CASES
if "$B/sfxsynth" "$T/missing.sfx" "$T/m.wav" 2>"$T/err"; then fail "a missing recipe was accepted"; fi
grep -q 'cannot read' "$T/err" || fail "no message for a missing recipe"
printf '# nothing here\n' > "$T/empty.sfx"
if "$B/sfxsynth" "$T/empty.sfx" "$T/e.wav" 2>/dev/null; then fail "a recipe without voices was accepted"; fi
if "$B/sfxsynth" "$T/tone.sfx" "$T/nowhere/t.wav" 2>"$T/err"; then fail "writing into a missing folder succeeded"; fi
grep -q 'cannot write' "$T/err" || fail "no message for an unwritable output"
[ ! -e "$T/m.wav" ] && [ ! -e "$T/e.wav" ] || fail "a failed run wrote a file"
echo ok
