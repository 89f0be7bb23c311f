#!/bin/sh
# The Debian package: make deb builds it with Debian's own tools from a
# copy of the tree (no tests, two jobs), lintian finds no error and no
# warning, the programs are hardened and their debug info is in the
# -dbgsym package. Unpacked into a scratch root, the installed launcher
# prints the version, the manual page names only paths the package has,
# and the game starts to its title and ends through EXIT.
set -eu
B="$(cd "$1" && pwd)"
S="$(cd "$(dirname "$0")/../.." && pwd)"
T="$(mktemp -d)"
. "$(dirname "$0")/window.inc"
mkdir "$T/home" "$T/root"
export HOME="$T/home"
unset XDG_DATA_HOME GLIMB3_DATA GLIMB3_PROGRAM
R="$T/root"

make -s -C "$S" deb DEB_BUILD="$T/deb" DEB_BUILD_OPTIONS="parallel=2 nocheck" JOBS=2 >"$T/deb.log" 2>&1 ||
    fail "make deb: $(tail -5 "$T/deb.log")"
set -- "$T"/deb/glimb3_*.deb
[ -f "$1" ] || fail "make deb made no package: $(ls "$T/deb")"
PKG="$1"
DBG="$(echo "$T"/deb/glimb3-dbgsym_*.deb)"
[ -f "$DBG" ] || fail "no -dbgsym package"
lintian --fail-on error,warning -I -E --pedantic "$T"/deb/glimb3_*.changes >"$T/lintian" 2>&1 ||
    fail "lintian: $(cat "$T/lintian")"
! grep -q '^[EW]:' "$T/lintian" || fail "lintian: $(cat "$T/lintian")"

dpkg -x "$PKG" "$R"
dpkg -x "$DBG" "$T/dbg"
for f in glimb3 levtool replay zdatool; do
    p="$R/usr/lib/games/glimb3/$f"
    readelf -d "$p" | grep -q 'FLAGS.*NOW' || fail "$f is not linked with -z now"
    readelf -SW "$p" | grep -q ' \.\(debug_info\|comment\) ' && fail "$f keeps debug info or .comment"
    id="$(readelf -nW "$p" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')"
    [ -f "$T/dbg/usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug" ] ||
        fail "no debug info for $f in the -dbgsym package"
done
readelf -sW --dyn-syms "$R/usr/lib/games/glimb3/glimb3" | grep -q '__[a-z]*_chk' || fail "the game is not built with fortified functions"

out="$(HOME="$T/none" "$R/usr/games/glimb3" --version)" || fail "the installed launcher's --version: status $?"
[ "$out" = "Glimb 3 v1.00" ] || fail "--version printed '$out'"

# Every path the manual page names under /usr is in the package.
zcat "$R/usr/share/man/man6/glimb3.6.gz" >"$T/man"
grep -o '/usr/[a-z0-9/._]*' "$T/man" | sort -u >"$T/paths"
[ "$(wc -l <"$T/paths")" -ge 3 ] || fail "the manual page names no installed paths: $(cat "$T/paths")"
while read -r p; do [ -e "$R$p" ] || fail "the manual page names $p, which the package lacks"; done <"$T/paths"

GAME="$R/usr/games/glimb3"
start_xvfb
start_game
to_title_shot
[ "$(readlink "$HOME/.local/share/glimb3/data")" = "$R/usr/share/games/glimb3/data" ] ||
    fail "data links to $(readlink "$HOME/.local/share/glimb3/data")"
key Up
key Return
expect_exit "EXIT"
echo "ok: $(basename "$PKG") lintian-clean ($(grep -c "^[IPX]:" "$T/lintian") informational or experimental tags), started to the title ($scene)"
