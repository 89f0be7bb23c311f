#!/bin/sh
# The game in a real X window under Xvfb: without a display it stops with
# its one message; with one it opens "Glimb 3 v1.00" at 320x240, shows the
# maker's logo screen, then the warning; a window closed during the intro
# screens ends the program with status 0 once they are over.
set -eu
B="$(cd "$1" && pwd)"
T="$(mktemp -d)"
. "$(dirname "$0")/window.inc"

# No display at all.
status=0
env -u DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$B/glimb3" >"$T/out" 2>"$T/err" || status=$?
[ "$status" = 1 ] || fail "no display: status $status"
msg="$(cat "$T/err")"
[ "$msg" = "Unable to init SDL" ] || [ "$msg" = "Unable to set video mode" ] || fail "no display: '$msg'"
[ ! -s "$T/out" ] || fail "no display: printed '$(cat "$T/out")'"

start_xvfb
start_game
[ "$(geometry)" = "320x240" ] || fail "window is $(geometry)"
wait_for on_logo 20
logo="$(brightness logo)"
above "$logo" 0.01 || fail "the logo screen is black (mean $logo)"

# Close the window as a window manager does. The intro screens still run
# to their end. Start released ends the logo screen once its logo has
# arrived; the warning ignores start.
"$B/wmclose" "$win" || fail "could not ask the window to close"
wait_for on_warning 20 Return
shot warning
warning="$(brightness warning)"
key Up
wait_for on_notice 10
key Up
expect_exit "the end of the intro screens after a closed window"

# Doubled with Scale2X: a 640x480 window showing the same screen.
start_game -s2x
[ "$(geometry)" = "640x480" ] || fail "doubled window is $(geometry)"
wait_for on_logo 20
doubled="$(brightness logo)"
above "$doubled" 0.01 || fail "the doubled logo screen is black"
kill -KILL "$GPID"
GPID=""
echo "ok: logo $logo, warning $warning, doubled $doubled"
