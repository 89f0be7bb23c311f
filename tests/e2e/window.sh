#!/bin/sh
# The game in a real X window under Xvfb: without a display it stops with
# its one message; with one it opens "Glimb 3 v1.00" at 320x240, shows the
# maker's logo screen, then the warning; a window closed during the intro
# screens ends the program with status 0 once they are over.
set -eu
B="$(cd "$1" && pwd)"
T="$(mktemp -d)"
XPID=""
GPID=""
cleanup() {
    [ -n "$GPID" ] && kill "$GPID" 2>/dev/null || true
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
    [ -n "${KEEP_SHOTS:-}" ] && cp "$T"/*.png "$KEEP_SHOTS"/ 2>/dev/null; rm -rf "$T"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The game reads ./data and writes its files into the working directory.
ln -s "$B/data" "$T/data"
cd "$T"

# No display at all.
status=0
env -u DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$B/glimb3" >"$T/out" 2>"$T/err" || status=$?
[ "$status" = 1 ] || fail "no display: status $status"
msg="$(cat "$T/err")"
[ "$msg" = "Unable to init SDL" ] || [ "$msg" = "Unable to set video mode" ] || fail "no display: '$msg'"
[ ! -s "$T/out" ] || fail "no display: printed '$(cat "$T/out")'"

# A free display of our own.
n=90
while [ -e "/tmp/.X$n-lock" ] && [ $n -lt 120 ]; do n=$((n + 1)); done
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
# No window manager here: give the game the keyboard focus ourselves.
xdotool windowfocus "$win" 2>/dev/null || true
geom="$(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
[ "$geom" = "320x240" ] || fail "window is $geom"

# Mean brightness of the window, 0 to 1.
brightness() { import -window "$win" "$T/$1.png" 2>/dev/null; convert "$T/$1.png" -colorspace Gray -format '%[fx:mean]' info:; }
lit() { awk -v m="$1" 'BEGIN { exit !(m > 0.01) }'; }

sleep 1.5
logo="$(brightness logo)"
lit "$logo" || fail "the logo screen is black (mean $logo)"

# Close the window: SDL turns SIGTERM into a quit event. The intro screens
# still run to their end.
kill -TERM "$GPID"
# Jump released ends the logo screen once the logo has arrived (it slides
# in for about two seconds).
sleep 2
xdotool keydown Control_L; sleep 0.1; xdotool keyup Control_L; sleep 0.5
warning="$(brightness warning)"
lit "$warning" || fail "the warning screen is black"
kill -0 "$GPID" 2>/dev/null || fail "the game ended before its intro screens"
# Up released ends the warning and then the notice.
for s in 1 2; do xdotool keydown Up; sleep 0.1; xdotool keyup Up; sleep 0.4; done
i=0
while kill -0 "$GPID" 2>/dev/null; do
    i=$((i + 1)); [ $i -lt 50 ] || { import -window "$win" /tmp/e2e-stuck.png; fail "the game did not end after the intro screens"; }; sleep 0.1
done
status=0
wait "$GPID" || status=$?
GPID=""
[ "$status" = 0 ] || fail "exit status $status: $(cat "$T/err")"
# Doubled with Scale2X: a 640x480 window showing the same screen.
SDL_AUDIODRIVER=dummy "$B/glimb3" -s2x >"$T/out" 2>"$T/err" &
GPID=$!
win="$(timeout 20 xdotool search --sync --name '^Glimb 3 v1.00$' | head -1)" || fail "no doubled window"
geom="$(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
[ "$geom" = "640x480" ] || fail "doubled window is $geom"
sleep 1.5
doubled="$(brightness doubled)"
lit "$doubled" || fail "the doubled logo screen is black"
kill -KILL "$GPID"
GPID=""
echo "ok: logo $logo, warning $warning, doubled $doubled"
