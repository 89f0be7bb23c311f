#!/bin/sh
# What the launcher tells a player whose start failed: the game's own
# message stays its first line, the launcher's explanation follows on a
# line of its own, and the status is the game's. Without a display the
# game is not started at all (no text art in the terminal). Without a sound
# device the game starts again without sound and plays; the signals the
# launcher gets end the game, and the launcher ends by them too. A missing
# test level and a missing sound.zda are named once the session starts.
set -eu
B="$(cd "$1" && pwd)"
S="$(cd "$(dirname "$0")/../.." && pwd)"
T="$(mktemp -d)"
. "$(dirname "$0")/window.inc"
mkdir "$T/home" "$T/full" "$T/empty" "$T/damaged" "$T/tmp"
export HOME="$T/home" TMPDIR="$T/tmp"
unset XDG_DATA_HOME SDL_VIDEODRIVER SDL_AUDIODRIVER WAYLAND_DISPLAY
export GLIMB3_PROGRAM="$B/glimb3"
cp "$B"/data/*.zda "$T/full/"
cp "$B"/data/*.zda "$T/damaged/"
head -c 4000 "$B/data/gfx.zda" >"$T/damaged/gfx.zda"
GAME="$S/dist/glimb3.sh"

# fails CASE ENV... -- GAME_LINE LAUNCHER_LINE: the launcher, run with the
# environment ENV, ends with status 1 and exactly these two lines (or the
# launcher's alone when GAME_LINE is empty), and nothing on stdout.
fails() {
    why="$1"
    shift
    set -- "$@"
    envs=""
    while [ "$1" != "--" ]; do envs="$envs $1"; shift; done
    shift
    status=0
    env -u DISPLAY $envs sh "$GAME" </dev/null >"$T/out" 2>"$T/err" || status=$?
    [ "$status" = 1 ] || fail "$why: status $status: $(cat "$T/err")"
    [ ! -s "$T/out" ] || fail "$why: wrote to stdout: $(head -c 80 "$T/out" | od -c | head -2)"
    if [ -n "$1" ]; then printf '%s\n%s\n' "$1" "$2"; else printf '%s\n' "$2"; fi >"$T/want"
    diff "$T/want" "$T/err" >"$T/diff" || fail "$why: stderr differs: $(cat "$T/diff")"
}

fails "no display" GLIMB3_DATA="$T/full" -- "" \
    "glimb3: there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start the game in a desktop session, or choose SDL's video driver with SDL_VIDEODRIVER."
fails "an unknown video driver" GLIMB3_DATA="$T/full" SDL_VIDEODRIVER=nosuch -- "Unable to init SDL" \
    "glimb3: SDL has no working video driver \"nosuch\" (from SDL_VIDEODRIVER): unset it in a desktop session, or name a driver this machine has."
# A display number no server listens on.
fails "a display that does not answer" GLIMB3_DATA="$T/full" DISPLAY=:1999 -- "Unable to init SDL" \
    "glimb3: SDL could not open the display :1999: the server refused the connection or did not answer. Try again; check that it runs and that you may use it (xauth, xhost)."
fails "no archives" GLIMB3_DATA="$T/empty" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy -- "Error loading gfx file" \
    "glimb3: the game's pictures could not be loaded: $T/empty/gfx.zda is missing; build the archives again (make)."
fails "a damaged gfx.zda" GLIMB3_DATA="$T/damaged" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy -- "Error loading gfx file" \
    "glimb3: the game's pictures could not be loaded: $T/damaged/gfx.zda is damaged or from another version of the game; build the archives again (make)."
# Installed (no GLIMB3_DATA), the fix is another install; a data folder of
# the player's own is named as the cause.
mkdir -p "$T/bare/games" "$T/bare/lib/games/glimb3" "$T/bare/share/games/glimb3"
cp "$GAME" "$T/bare/games/glimb3"
cp "$B/glimb3" "$T/bare/lib/games/glimb3/"
ln -s "$T/damaged" "$T/bare/share/games/glimb3/data"
GAME="$T/bare/games/glimb3"
fails "a damaged install" GLIMB3_PROGRAM="$T/bare/lib/games/glimb3/glimb3" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy -- \
    "Error loading gfx file" \
    "glimb3: the game's pictures could not be loaded: $T/damaged/gfx.zda is damaged or from another version of the game; install the game again."
rm "$HOME/.local/share/glimb3/data"
mkdir "$HOME/.local/share/glimb3/data"
fails "a data folder of the player's own" GLIMB3_PROGRAM="$T/bare/lib/games/glimb3/glimb3" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy -- \
    "Error loading gfx file" \
    "glimb3: the game's pictures could not be loaded: $HOME/.local/share/glimb3/data/gfx.zda is missing; $HOME/.local/share/glimb3/data is a folder of your own: remove it to play with the installed archives."
rmdir "$HOME/.local/share/glimb3/data"
GAME="$S/dist/glimb3.sh"
[ -z "$(ls -A "$TMPDIR")" ] || fail "the launcher left $(ls "$TMPDIR") behind"

# No sound device: the game's message, the launcher's one line, then the
# game plays on (the title shows) without sound. window.inc starts it with
# SDL's disk driver, which is the device that fails here.
start_xvfb
export GLIMB3_DATA="$T/full"
# Started in the background, a shell ignores SIGINT; from a terminal it
# does not, and neither does the launcher here.
launch_game() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$T/nodir/sound.raw" env --default-signal=INT sh "$GAME" "$@" \
        >"$T/out" 2>"$T/err" &
    GPID=$!
}
# ends_by SIGNAL: the launcher gets SIGNAL and ends by it within 2 s, the
# game with it.
ends_by() {
    game="$(ps -o pid= --ppid "$GPID" | while read -r p; do [ "$(ps -o comm= -p "$p")" = glimb3 ] && echo "$p"; done)"
    [ -n "$game" ] || fail "SIG$1: no game under the launcher"
    kill "-$1" "$GPID"
    i=0
    while kill -0 "$GPID" 2>/dev/null || kill -0 "$game" 2>/dev/null; do
        i=$((i + 1)); [ $i -lt 20 ] || fail "SIG$1 to the launcher did not end the game"; sleep 0.1
    done
    status=0
    wait "$GPID" || status=$?
    GPID=""
    case "$1" in INT) want=130 ;; TERM) want=143 ;; esac
    [ "$status" = "$want" ] || fail "SIG$1: the launcher's status is $status, want $want"
}
start_game
to_title_shot
printf '%s\n' "Mix_OpenAudio" "glimb3: no sound device could be opened (SDL_AUDIODRIVER=disk); playing without sound." >"$T/want"
diff "$T/want" "$T/err" >"$T/diff" || fail "no sound: stderr differs: $(cat "$T/diff")"
ends_by TERM
start_game
wait_for on_warning 20
ends_by INT

# fails_in_play WHY ARGS... -- LINES...: started with ARGS (without sound,
# as above) and past the open-source notice, the game ends with status 1
# and these lines on stderr.
fails_in_play() {
    why="$1"
    shift
    args=""
    while [ "$1" != "--" ]; do args="$args $1"; shift; done
    shift
    start_game $args
    [ -n "$args" ] || { wait_for on_warning 20 Return; key Up; }
    wait_for on_notice 20
    key Up
    i=0
    while kill -0 "$GPID" 2>/dev/null; do
        i=$((i + 1)); [ $i -lt 50 ] || fail "$why did not end the game"; sleep 0.1
    done
    status=0
    wait "$GPID" || status=$?
    GPID=""
    [ "$status" = 1 ] || fail "$why: status $status"
    printf '%s\n' "Mix_OpenAudio" "glimb3: no sound device could be opened (SDL_AUDIODRIVER=disk); playing without sound." \
        "$@" >"$T/want"
    diff "$T/want" "$T/err" >"$T/diff" || fail "$why: stderr differs: $(cat "$T/diff")"
}
U="$HOME/.local/share/glimb3"
fails_in_play "-t without a test level" -t -- "Can't load file" \
    "glimb3: the test level $U/maps/test.bin is missing or not a level: build one with levtool build LEVEL.txt $U/maps/test.bin."
# The sound effects are loaded as the session starts.
rm "$T/full/sound.zda"
fails_in_play "no sound.zda" -- "Can't load sound file" \
    "glimb3: the game's sound effects could not be loaded: $T/full/sound.zda is missing; build the archives again (make)."
echo "ok: every failed start explained; without sound the title shows ($scene); INT and TERM end the game; a missing test level and sound.zda named"
