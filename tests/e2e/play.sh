#!/bin/sh
# A player's first minute in a real window: through the intro screens and
# the title menu into a new game, past the story pictures into level 1 with
# its status bars, pause, leave the level, and EXIT from the title menu,
# which ends the program with status 0 and leaves the hiscore file behind.
# The level's tune reaches the sound output.
set -eu
B="$(cd "$1" && pwd)"
T="$(mktemp -d)"
. "$(dirname "$0")/window.inc"

# The level view: the time bar (red) and the oxygen bar (blue) in the
# status area.
blue_bar() { case "$(pixel probe 150 210)" in 0,0,2[4-5][0-9]) ;; *) return 1 ;; esac; }
in_level() { red_bar && blue_bar; }

start_xvfb
start_game
wait_for on_warning 20 Return             # start ends the logo screen
key Up
wait_for on_notice 10
key Up
wait_for on_title 10
key Return                                # the title prompt opens the menu
key Return                                # NEW GAME
wait_for in_level 30 Return               # start turns the story pictures
entered="$(sound_bytes)"
wait_for playing_level1 10                # past the level intro
# Two and a half seconds of sound since the level's tune began (a start
# that cut the intro short comes here sooner), the disk's lag aside.
level_heard() { [ "$(sound_bytes)" -ge $((entered + 22050 * 4 * 5 / 2)) ]; }
wait_for level_heard 10
shot level
red="$(pixel level 150 200)"
blue="$(pixel level 150 210)"
playing="$(brightness level 0 192)"

# The last two seconds, standing in the level: its tune alone, still in
# its quiet intro (about -36 dBFS), so the bound is well above silence
# but below the intro.
heard="$(sox -t raw -r 22050 -e signed -b 16 -c 2 "$T/sound.raw" -n stat 2>&1 | awk '/Length/ {print $3}')"
level_sound="$(loudness "$(awk -v l="$heard" 'BEGIN { print l - 2 }')" "$heard")"
above "$level_sound" 0.002 || fail "the level is silent: RMS $level_sound"

key Escape                                # the pause menu darkens the game area
lit="$playing"
wait_for darkened 5
dark="$(brightness dark 0 192)"
above "$playing" "$(awk -v d="$dark" 'BEGIN { print d * 1.25 }')" || fail "pause did not darken ($dark vs $playing)"
[ "$(pixel dark 150 200)" = "$red" ] || fail "pause changed the status bar"

key Down                                  # GO ON -> EXIT
key Return
key Left                                  # yes, leave the level
wait_for on_title 10
key Up                                    # the title menu wraps round to EXIT
key Return
expect_exit "EXIT"
[ -s hiscores.dat ] || fail "no hiscore file written"
echo "ok: bars $red / $blue, game area $playing, paused $dark, sound RMS $level_sound"
