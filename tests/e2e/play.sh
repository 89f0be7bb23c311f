#!/bin/sh
# A player's first minute in a real window: through the intro screens and
# the title menu into a new game, past the story pictures into level 1 with
# its status bars, pause, leave the level, and EXIT from the title menu,
# which ends the program with status 0 and leaves the hiscore file behind.
set -eu
B="$(cd "$1" && pwd)"
T="$(mktemp -d)"
XPID=""
GPID=""
cleanup() {
    [ -n "$GPID" ] && kill -9 "$GPID" 2>/dev/null || true
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
    [ -n "${KEEP_SHOTS:-}" ] && cp "$T"/*.png "$KEEP_SHOTS"/ 2>/dev/null
    rm -rf "$T"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
ln -s "$B/data" "$T/data"
cd "$T"

n=120
while [ -e "/tmp/.X$n-lock" ] && [ $n -lt 150 ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
export DISPLAY=":$n"
i=0
until xdpyinfo >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 100 ] || fail "Xvfb did not start"; sleep 0.1
done

SDL_AUDIODRIVER=dummy "$B/glimb3" >"$T/out" 2>"$T/err" &
GPID=$!
win="$(timeout 20 xdotool search --sync --name '^Glimb 3 v1.00$' | head -1)" || fail "no window"
xdotool windowfocus "$win" 2>/dev/null || true

# A key pressed and released, then time for the game to act on it.
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.6; }
shot() { import -window "$win" "$T/$1.png" 2>/dev/null; }
# The colour of one pixel of a screenshot as "r,g,b".
pixel() { convert "$T/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
brightness() { convert "$T/$1.png" -crop "320x$2+0+$3" -colorspace Gray -format '%[fx:mean]' info:; }
alive() { kill -0 "$GPID" 2>/dev/null || fail "the game ended early: $(cat "$T/err")"; }

sleep 4                                   # the maker's logo slides in
key Control_L                             # ends the logo screen
key Up                                    # the warning
key Up                                    # the notice
alive
key Return                                # the title prompt opens the menu
key Return                                # NEW GAME
for picture in 1 2 3; do key Return; done # the story
sleep 4                                   # the level intro
alive
shot level
red="$(pixel level 150 200)"
blue="$(pixel level 150 210)"
case "$red" in 2[4-5][0-9],0,0) ;; *) fail "no time bar: $red at (150,200)" ;; esac
case "$blue" in 0,0,2[4-5][0-9]) ;; *) fail "no oxygen bar: $blue at (150,210)" ;; esac
playing="$(brightness level 192 0)"

key Escape                                # the pause menu darkens the game area
shot paused
dark="$(brightness paused 192 0)"
awk -v a="$dark" -v b="$playing" 'BEGIN { exit !(a < b * 0.8) }' || fail "pause did not darken ($dark vs $playing)"
[ "$(pixel paused 150 200)" = "$red" ] || fail "pause changed the status bar"

key Down                                  # GO ON -> EXIT
key Return
key Left                                  # yes, leave the level
sleep 1
alive
key Up                                    # the title menu wraps round to EXIT
key Return
i=0
while kill -0 "$GPID" 2>/dev/null; do
    i=$((i + 1)); [ $i -lt 50 ] || { shot stuck; fail "EXIT did not end the game"; }; sleep 0.1
done
status=0
wait "$GPID" || status=$?
GPID=""
[ "$status" = 0 ] || fail "exit status $status: $(cat "$T/err")"
[ -s hiscores.dat ] || fail "no hiscore file written"
echo "ok: bars $red / $blue, game area $playing, paused $dark"
