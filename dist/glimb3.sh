#!/bin/sh
# glimb3: starts the game in the player's own directory
# ($XDG_DATA_HOME/glimb3, else ~/.local/share/glimb3), where it keeps
# glimb3.cfg, hiscores.dat, savegame.dat and maps/test.bin, and where
# `data` links to the installed archives. Every argument goes to the game.
# The program and the archives are found from where this script lies
# (PREFIX/games), so a staged install runs as well as an installed one;
# GLIMB3_PROGRAM and GLIMB3_DATA point elsewhere (the build tree).
#
# The game ends a failed start with one bare line and status 1; the
# launcher then says on a line of its own what failed and what to do, and
# with no sound device it starts the game again without sound. It waits
# for the game to read its status, so it hands on the signals it gets and
# ends with the game's status.
set -e
prefix=$(dirname "$(dirname "$(readlink -f "$0")")")
program=${GLIMB3_PROGRAM:-$prefix/lib/games/glimb3/glimb3}
data=${GLIMB3_DATA:-$prefix/share/games/glimb3/data}

say() { echo "glimb3: $*" >&2; }
# After the game's own message, which has no line break.
tell() { echo >&2; say "$@"; }

if [ ! -x "$program" ]; then
    say "the game program is missing: $program"
    exit 1
fi
program=$(readlink -f "$program")

# Help and the version need neither the archives nor the player's directory.
for arg in "$@"; do
    case $arg in -h | --help | --version) exec "$program" "$@" ;; esac
done

if [ ! -d "$data" ]; then
    say "the game's data directory is missing: $data"
    exit 1
fi
data=$(readlink -f "$data")

# Without a display SDL draws the game as text into this terminal.
# SDL_VIDEODRIVER set by the player (a console driver) still wins. With
# only an X display, SDL is held to it, so that a display that does not
# answer ends the start with a message rather than with that text.
if [ -z "${SDL_VIDEODRIVER:-}" ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        say "there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set." \
            "Start the game in a desktop session, or choose SDL's video driver with SDL_VIDEODRIVER."
        exit 1
    fi
    [ -n "${WAYLAND_DISPLAY:-}" ] || video=x11
fi

case ${XDG_DATA_HOME:-} in
/*) home=$XDG_DATA_HOME/glimb3 ;;
*)
    if [ -z "${HOME:-}" ]; then
        say "HOME is not set, so there is no place for the player's files"
        exit 1
    fi
    home=$HOME/.local/share/glimb3
    ;;
esac
mkdir -p "$home/maps"

# A link left by an older install, another prefix or a removed build tree
# is pointed at the archives of this one; a real directory of that name is
# the player's own and stays.
if [ -L "$home/data" ]; then
    [ "$(readlink "$home/data")" = "$data" ] || ln -sfn "$data" "$home/data"
elif [ ! -e "$home/data" ]; then
    ln -s "$data" "$home/data"
fi
cd "$home"

# The game's error stream passes through tee, which keeps a copy: its last
# line, which has no line break, is the game's fatal message.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/glimb3.XXXXXX")
gpid=""
forward() { [ -z "$gpid" ] || kill -s "$1" "$gpid" 2>/dev/null || true; }
trap 'forward INT' INT
trap 'forward TERM' TERM
trap 'forward HUP' HUP

# play ARGS...: runs the game to its end; its status in $status, its
# error stream's last line in $message.
play() {
    rm -f "$scratch/err" "$scratch/log"
    mkfifo "$scratch/err"
    # Started in the background, tee ignores the terminal's ^C and keeps
    # reading until the game has gone.
    tee "$scratch/log" <"$scratch/err" >&2 &
    tpid=$!
    # A command in the background reads /dev/null unless told otherwise;
    # the game keeps the launcher's input (a console driver's keyboard).
    if [ -n "${video:-}" ]; then
        SDL_VIDEODRIVER=$video "$program" "$@" <&3 3<&- 2>"$scratch/err" &
    else
        "$program" "$@" <&3 3<&- 2>"$scratch/err" &
    fi
    gpid=$!
    # A signal for the launcher interrupts wait; the game still runs then.
    status=0
    while :; do
        wait "$gpid" && status=0 || status=$?
        kill -0 "$gpid" 2>/dev/null || break
    done
    gpid=""
    wait "$tpid" || true
    message=$(tail -n 1 "$scratch/log")
}

# archive FILE WHAT: why the archive FILE with the game's WHAT failed.
archive() {
    file=$(readlink -f data)/$1
    if [ ! -e "$file" ]; then
        why="$file is missing"
    elif [ ! -r "$file" ]; then
        why="$file cannot be read"
    else
        why="$file is damaged or from another version of the game"
    fi
    if [ ! -L data ]; then
        fix="$home/data is a folder of your own: remove it to play with the installed archives"
    elif [ -n "${GLIMB3_DATA:-}" ]; then
        fix="build the archives again (make)"
    else
        fix="install the game again"
    fi
    tell "the game's $2 could not be loaded: $why; $fix."
}

# explain: the launcher's line for the fatal message just seen.
explain() {
    case $message in
    "Unable to init SDL")
        if [ -z "${video:-}" ] && [ -n "${SDL_VIDEODRIVER:-}" ]; then
            tell "SDL has no working video driver \"$SDL_VIDEODRIVER\" (from SDL_VIDEODRIVER):" \
                "unset it in a desktop session, or name a driver this machine has."
        else
            tell "SDL could not open the display ${DISPLAY:-$WAYLAND_DISPLAY}: the server refused the" \
                "connection or did not answer. Try again; check that it runs and that you may use it (xauth, xhost)."
        fi
        ;;
    "Unable to set video mode")
        tell "the display ${DISPLAY:-$WAYLAND_DISPLAY} has no window or screen mode for" \
            "${*:+the options }${*:-a 1:1 window}; start the game with -w, or without -fs and -b24."
        ;;
    "Mix_OpenAudio" | "SDL_Init")
        tell "no sound device could be opened, not even SDL's dummy one."
        ;;
    "Error loading gfx file" | "Unable to load bitmap") archive gfx.zda pictures ;;
    "Can't load sound file" | "Unable to load sound") archive sound.zda "sound effects" ;;
    "Can't load file")
        case " $* " in
        *" -t "*)
            tell "the test level $home/maps/test.bin is missing or not a level: build one with" \
                "levtool build LEVEL.txt $home/maps/test.bin."
            ;;
        *) archive maps.zda levels ;;
        esac
        ;;
    esac
}

exec 3<&0
play "$@"
case $message in
"Mix_OpenAudio" | "SDL_Init")
    if [ "$status" = 1 ] && [ "${SDL_AUDIODRIVER:-}" != dummy ]; then
        tell "no sound device could be opened${SDL_AUDIODRIVER:+ (SDL_AUDIODRIVER=$SDL_AUDIODRIVER)}; playing without sound."
        SDL_AUDIODRIVER=dummy
        export SDL_AUDIODRIVER
        play "$@"
    fi
    ;;
esac
[ "$status" != 1 ] || explain "$@"
rm -rf "$scratch"

# A game ended by one of the signals that stop a program ends the
# launcher by the same signal (a crash only by its status: no core of the
# shell).
case $status in
129 | 130 | 143)
    sig=$(kill -l "$status")
    trap - "$sig"
    kill -s "$sig" $$
    ;;
esac
exit "$status"
