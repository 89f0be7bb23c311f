#!/bin/sh
# zdatool packs what the game reads back, lists it, extracts it byte for
# byte, and fails clearly on bad arguments and unreadable files.
set -eu
B="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
head -c 5000 /dev/urandom > "$T/noise.bin"
printf 'hello' > "$T/hello.txt"
"$B/zdatool" pack "$T/a.zda" "$T/noise.bin" "$T/hello.txt"
"$B/zdatool" list "$T/a.zda" > "$T/list"
grep -q '^noise.bin 5000 ' "$T/list" || fail "list lacks noise.bin: $(cat "$T/list")"
grep -q '^hello.txt 5 ' "$T/list" || fail "list lacks hello.txt"
"$B/zdatool" extract "$T/a.zda" noise.bin "$T/out.bin"
cmp "$T/noise.bin" "$T/out.bin" || fail "extract differs"
for bad in "" "pack" "list" "extract $T/a.zda noise.bin" "frobnicate x"; do
    if "$B/zdatool" $bad 2>/dev/null; then fail "zdatool $bad succeeded"; fi
done
if "$B/zdatool" pack "$T/b.zda" "$T/missing" 2>"$T/err"; then fail "packing a missing file succeeded"; fi
grep -q 'cannot read' "$T/err" || fail "no message for a missing file"
[ ! -e "$T/b.zda" ] || fail "a failed pack left an archive behind"
if "$B/zdatool" extract "$T/a.zda" nothing "$T/x" 2>/dev/null; then fail "extracting a missing entry succeeded"; fi
if "$B/zdatool" list "$T/hello.txt" 2>/dev/null; then fail "listing a non-archive succeeded"; fi
echo ok
