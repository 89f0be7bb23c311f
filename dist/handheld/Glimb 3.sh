#!/bin/sh
# Starts Glimb 3 from a handheld's ports folder: this script lies beside
# the folder glimb3/, where the game runs, reads data/ and writes
# glimb3.cfg, hiscores.dat, savegame.dat and log.txt. Started through a
# link it still finds that folder. libs/ brings SDL 1.2 (sdl12-compat,
# over the firmware's SDL 2), SDL_mixer and libmodplug.
# GLIMB3_WRAPPER, when set, is a program to run the game under (a
# debugger, or an emulator on another machine).

# The folder of this script, links followed one by one.
self="$0"
while [ -L "$self" ]; do
    link="$(readlink "$self")"
    case "$link" in
    /*) self="$link" ;;
    *) self="$(dirname "$self")/$link" ;;
    esac
done
GAMEDIR="$(cd "$(dirname "$self")/glimb3" && pwd)" || { echo "Glimb 3: no glimb3 folder beside $self" >&2; exit 1; }
cd "$GAMEDIR" || exit 1
exec >"$GAMEDIR/log.txt" 2>&1
echo "Glimb 3: starting in $GAMEDIR on $(uname -m)"

# A port collection's helpers (the pad-to-keyboard tool, the screen size),
# when the firmware has one.
for c in /opt/system/Tools/PortMaster /opt/tools/PortMaster /roms/ports/PortMaster \
    "${XDG_DATA_HOME:-${HOME:-/}/.local/share}/PortMaster"; do
    if [ -f "$c/control.txt" ]; then
        # shellcheck disable=SC1091
        . "$c/control.txt"
        break
    fi
done

export LD_LIBRARY_PATH="$GAMEDIR/libs${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"

# The picture doubled to 640x480, full screen; SDL 2 centres and scales
# that to a screen of another size, by whole pixels when the screen is a
# whole multiple of 640x480.
width="${DISPLAY_WIDTH:-}"
height="${DISPLAY_HEIGHT:-}"
if [ -z "$width" ] && [ -r /sys/class/graphics/fb0/virtual_size ]; then
    IFS=, read -r width height </sys/class/graphics/fb0/virtual_size || true
fi
case "$width" in '' | *[!0-9]* | 0) width=640 ;; esac
case "$height" in '' | *[!0-9]* | 0) height=480 ;; esac
if [ $((width % 640)) = 0 ] && [ $((height % 480)) = 0 ] && [ $((width / 640)) = $((height / 480)) ]; then
    export SDL12COMPAT_SCALE_METHOD=nearest
else
    export SDL12COMPAT_SCALE_METHOD=linear
fi
echo "Glimb 3: screen ${width}x${height}, the picture doubled, scaled $SDL12COMPAT_SCALE_METHOD"

pad=""
if [ -n "${GPTOKEYB:-}" ]; then
    $GPTOKEYB "glimb3" -c "$GAMEDIR/glimb3.gptk" &
    pad=$!
fi

# The game runs as a child, so that the firmware's SIGTERM reaches it and
# it ends as when quit.
game=""
trap '[ -z "$game" ] || kill -TERM "$game" 2>/dev/null' TERM INT HUP
play() {
    # shellcheck disable=SC2086
    ${GLIMB3_WRAPPER:-} ./glimb3 -fs "$@" &
    game=$!
    wait "$game"
    rc=$?
    while kill -0 "$game" 2>/dev/null; do
        wait "$game"
        rc=$?
    done
    game=""
}

# Without a sound device the game stops at once; it then starts again
# with SDL's silent audio driver.
play "$@"
if [ "$rc" != 0 ] && tail -n 3 "$GAMEDIR/log.txt" | grep -q "Mix_OpenAudio"; then
    echo
    echo "Glimb 3: the sound device does not open; playing without sound"
    export SDL_AUDIODRIVER=dummy
    play "$@"
fi
[ -z "$pad" ] || kill "$pad" 2>/dev/null
echo "Glimb 3: ended ($rc)"
exit "$rc"
