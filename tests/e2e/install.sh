#!/bin/sh
# The installed game. make install into a staging DESTDIR puts exactly the
# listed files there, the programs stripped; the desktop entry, the
# metainfo, the manual page (its paths those of the prefix installed) and
# the icons (the scalable one as crisp as the others) pass their checks. The launcher gives help and the version with
# an empty HOME, stops with one line where the data is missing, and plays:
# it makes the player's directory with its data link (repairing a stale
# one), the title shows, EXIT leaves hiscores.dat there and status 0.
# Under sudo the build step runs as the build tree's owner. make uninstall
# then leaves nothing, and the player's files stay; without a DESTDIR it
# removes the game's own directories.
# Runs make on the build tree as `make test` configured it.
set -eu
B="$(cd "$1" && pwd)"
S="$(cd "$(dirname "$0")/../.." && pwd)"
T="$(mktemp -d)"
. "$(dirname "$0")/window.inc"
D="$T/dest"
mkdir "$T/home" "$T/empty"
export HOME="$T/home"
unset XDG_DATA_HOME GLIMB3_DATA GLIMB3_PROGRAM
USERDIR="$HOME/.local/share/glimb3"
# A prefix of its own, so that no path of /usr passes by chance.
P=/opt/glimb3
DATA="$D$P/share/games/glimb3/data"

make -C "$S" install BUILD="$B" DESTDIR="$D" PREFIX=$P JOBS=2 >"$T/install.log" 2>&1 ||
    fail "make install: $(tail -5 "$T/install.log")"
(cd "$D$P" && find . -type f | sort) >"$T/files"
cat >"$T/want" <<'EOF'
./games/glimb3
./lib/games/glimb3/glimb3
./lib/games/glimb3/levtool
./lib/games/glimb3/replay
./lib/games/glimb3/zdatool
./share/applications/io.github.glimb3.glimb3.desktop
./share/doc/glimb3/LICENSE
./share/doc/glimb3/NEWS
./share/doc/glimb3/README.md
./share/games/glimb3/data/gfx.zda
./share/games/glimb3/data/maps.zda
./share/games/glimb3/data/music.zda
./share/games/glimb3/data/sound.zda
./share/icons/hicolor/128x128/apps/glimb3.png
./share/icons/hicolor/32x32/apps/glimb3.png
./share/icons/hicolor/48x48/apps/glimb3.png
./share/icons/hicolor/64x64/apps/glimb3.png
./share/icons/hicolor/scalable/apps/glimb3.svg
./share/man/man6/glimb3.6
./share/metainfo/io.github.glimb3.glimb3.metainfo.xml
EOF
diff "$T/want" "$T/files" >"$T/diff" || fail "installed files differ (< missing, > extra): $(cat "$T/diff")"
for f in games/glimb3 lib/games/glimb3/glimb3 lib/games/glimb3/levtool lib/games/glimb3/replay \
    lib/games/glimb3/zdatool; do
    [ -x "$D$P/$f" ] || fail "$f is not executable"
done
for f in glimb3 levtool replay zdatool; do
    ! readelf -SW "$D$P/lib/games/glimb3/$f" | grep -q ' \.debug_info ' || fail "$f is installed with its debug info"
done
for f in "$DATA"/*.zda; do cmp -s "$f" "$B/data/${f##*/}" || fail "${f##*/} differs from the build's"; done

# The files for desktops and for man.
desktop-file-validate "$D$P"/share/applications/*.desktop || fail "desktop-file-validate"
grep -q '^Categories=Game;ArcadeGame;$' "$D$P"/share/applications/*.desktop || fail "desktop categories"
appstreamcli validate --no-net "$D$P"/share/metainfo/*.xml >"$T/as" 2>&1 || fail "appstreamcli: $(cat "$T/as")"
groff -man -ww -z "$D$P/share/man/man6/glimb3.6" 2>"$T/groff" && [ ! -s "$T/groff" ] ||
    fail "man page warnings: $(cat "$T/groff")"
MANWIDTH=80 man -l "$D$P/share/man/man6/glimb3.6" >"$T/man" 2>&1 || fail "man -l: $(cat "$T/man")"
for section in NAME SYNOPSIS OPTIONS CONTROLS FILES "MAKING A LEVEL" "EXIT STATUS"; do
    grep -q "^$section" "$T/man" || fail "man page has no $section"
done
# Its paths are the prefix's, and each is installed.
! grep -n '@PREFIX@\|/usr/' "$D$P/share/man/man6/glimb3.6" >"$T/stale" || fail "man page paths not of $P: $(cat "$T/stale")"
grep -o "$P/[a-z0-9/._]*" "$T/man" | sort -u >"$T/paths"
[ "$(wc -l <"$T/paths")" -ge 4 ] || fail "the man page names only these installed paths: $(cat "$T/paths")"
while read -r p; do [ -e "$D$p" ] || fail "the man page names $p, which is not installed"; done <"$T/paths"
# Each icon its size, the figure drawn, its surroundings transparent.
for size in 32 48 64 128; do
    icon="$D$P/share/icons/hicolor/${size}x$size/apps/glimb3.png"
    got="$(identify -format '%m %wx%h' "$icon")"
    [ "$got" = "PNG ${size}x$size" ] || fail "icon $size is '$got'"
    [ "$(convert "$icon" -format '%[fx:int(255*p{0,0}.a)]' info:)" = 0 ] || fail "icon $size: corner not transparent"
    opaque="$(convert "$icon" -alpha extract -format '%[fx:mean]' info:)"
    above "$opaque" 0.3 || fail "icon $size: only $opaque of it is drawn"
done
# The scalable icon drawn at 64 pixels is the 64-pixel one; at 100, no
# whole multiple of its 16 pixels, its edges are not smoothed: it has the
# colours of the small icon and no blends of them.
svg="$D$P/share/icons/hicolor/scalable/apps/glimb3.svg"
rsvg-convert -w 64 -h 64 "$svg" -o "$T/svg64.png" || fail "rsvg-convert $svg"
diff="$(compare -metric AE -fuzz 2% "$T/svg64.png" "$D$P/share/icons/hicolor/64x64/apps/glimb3.png" null: 2>&1)" || true
[ "$diff" = 0 ] || fail "the scalable icon at 64 pixels differs from the 64-pixel one in $diff pixels"
rsvg-convert -w 100 -h 100 "$svg" -o "$T/svg100.png"
colours="$(convert "$T/svg100.png" -format %k info:)"
want="$(convert "$D$P/share/icons/hicolor/32x32/apps/glimb3.png" -format %k info:)"
[ "$colours" = "$want" ] || fail "the scalable icon at 100 pixels has $colours colours, the small one $want"

# Help and the version through the launcher need neither data nor HOME.
out="$(HOME="$T/empty" "$D$P/games/glimb3" --version)" || fail "--version: status $?"
[ "$out" = "Glimb 3 v1.00" ] || fail "--version printed '$out'"
[ "$(HOME="$T/empty" GLIMB3_DATA="$T/none" "$D$P/games/glimb3" -w --help | wc -l)" = 8 ] || fail "--help"
[ -z "$(ls -A "$T/empty")" ] || fail "--version wrote into HOME: $(ls -A "$T/empty")"

# A missing data directory: one line naming it, status 1. By default the
# launcher looks beside itself: PREFIX/games -> PREFIX/share/games/glimb3/data.
mkdir -p "$T/bare/games" "$T/bare/lib/games/glimb3"
cp "$D$P/games/glimb3" "$T/bare/games/"
cp "$D$P/lib/games/glimb3/glimb3" "$T/bare/lib/games/glimb3/"
for case in "GLIMB3_DATA=$T/none|$T/none" "|$T/bare/share/games/glimb3/data"; do
    status=0
    env ${case%%|*} "$T/bare/games/glimb3" >"$T/out" 2>"$T/err" || status=$?
    [ "$status" = 1 ] || fail "missing data ${case#*|}: status $status"
    [ "$(cat "$T/err")" = "glimb3: the game's data directory is missing: ${case#*|}" ] ||
        fail "missing data: '$(cat "$T/err")'"
    [ ! -s "$T/out" ] || fail "missing data: printed '$(cat "$T/out")'"
done
[ ! -e "$HOME/.local" ] || fail "a failed start made the player's directory"

# Play, pointed at the staged data; a link left by an old install is repaired.
mkdir -p "$USERDIR"
ln -s "$T/gone" "$USERDIR/data"
export GLIMB3_DATA="$DATA"
GAME="$D$P/games/glimb3"
start_xvfb
start_game
[ "$(readlink "$USERDIR/data")" = "$DATA" ] || fail "data link is '$(readlink "$USERDIR/data")'"
[ -d "$USERDIR/maps" ] || fail "no maps directory for the test level"
# The title, and the version line below it in warm yellow.
to_title_shot
warm="$(convert "$T/title.png" -crop 320x16+0+208 -format '%[fx:mean.r - 2 * mean.b]' info:)"
above "$warm" 0 || fail "no version line under the title ($warm)"
key Up                                    # the prompt opens the menu on EXIT
key Return
expect_exit "EXIT"
[ -s "$USERDIR/hiscores.dat" ] || fail "no hiscores.dat in the player's directory"
[ ! -e "$T/hiscores.dat" ] && [ -z "$(find "$D" -name '*.dat')" ] || fail "hiscores.dat written elsewhere"

# Under sudo a build tree of another owner is built by that owner; only
# the copying runs as root.
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
    mkdir "$T/owned"
    chown nobody "$T/owned"
    make -n -C "$S" install BUILD="$T/owned" DESTDIR="$D" >"$T/dry" 2>&1 || fail "make -n install: $(cat "$T/dry")"
    grep -q "^runuser -u nobody -- cmake --build $T/owned " "$T/dry" || fail "the build step is not the owner's: $(cat "$T/dry")"
    grep -q "^DESTDIR=\"$D\" cmake --install $T/owned " "$T/dry" || fail "no install step: $(cat "$T/dry")"
fi

make -C "$S" uninstall DESTDIR="$D" PREFIX=$P >"$T/uninstall.log" 2>&1 ||
    fail "make uninstall: $(tail -5 "$T/uninstall.log")"
[ -z "$(ls -A "$D")" ] || fail "left after uninstall: $(cd "$D" && find . | head -5)"
# Installed for real (no DESTDIR), uninstall takes the game's own
# directories and leaves those a system shares (share/icons, share/man ...).
make -C "$S" install BUILD="$B" PREFIX="$T/sys" JOBS=2 >"$T/install.log" 2>&1 || fail "make install: $(tail -5 "$T/install.log")"
make -C "$S" uninstall PREFIX="$T/sys" >"$T/uninstall.log" 2>&1 || fail "make uninstall: $(tail -5 "$T/uninstall.log")"
[ -z "$(find "$T/sys" ! -type d)" ] || fail "files left after uninstall: $(find "$T/sys" ! -type d | head -3)"
for dir in lib/games/glimb3 share/games/glimb3 share/doc/glimb3; do
    [ ! -e "$T/sys/$dir" ] || fail "uninstall left $dir"
done
[ -s "$USERDIR/hiscores.dat" ] || fail "uninstall touched the player's directory"
echo "ok: $(wc -l <"$T/want") files installed and removed, title $scene, version line $warm"
