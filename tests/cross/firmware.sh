#!/bin/sh
# The handheld package on a firmware-like root: Debian bookworm's glibc and
# SDL 2 with their dependencies and nothing of SDL 1.2, SDL_mixer or
# libmodplug (build-cross/firmware-ARCH, beside the sysroot). Unpacked
# into a ports folder and started through a link from another folder, the
# start script runs the game from its own folder on the package's libs/
# and SDL 2's offscreen video: it plays the jingle of the first intro
# screen, goes on to the title, ends on SIGTERM and wrote nothing
# outside its folder but log.txt inside it; with no sound device it starts
# again without sound. Then every proof replay gives, in that root and on
# the packaged archives, the native build's result line and world digest.
# Arguments: the cross build tree, the native build tree, the emulator
# (qemu-ARCH -L SYSROOT).
set -eu
B="$1"
H="$2"
QEMU="$3"
SYSROOT="$5"
S="$(cd "$(dirname "$0")/../.." && pwd)"
FW="$(dirname "$SYSROOT")/firmware-${SYSROOT##*sysroot-}"
T=$(mktemp -d)
GPID=""
trap '[ -z "$GPID" ] || kill -9 "$GPID" 2>/dev/null; rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; [ ! -f "$G/log.txt" ] || cat "$G/log.txt"; exit 1; }

[ -f "$FW/.packages" ] || fail "no firmware root in $FW: run scripts/make-sysroot.sh ARCH DIR firmware"
for p in libsdl1.2debian libsdl1.2-compat libsdl-mixer1.2 libmodplug1 libstdc++6 zlib1g; do
    ! grep -qx "$p" "$FW/.packages" || fail "the firmware root holds $p"
done

tarball=$(ls "$B"/glimb3-handheld-*.tar.gz) || fail "no package in $B"
mkdir -p "$T/ports" "$T/elsewhere" "$T/home"
G="$T/ports/glimb3"
tar xzf "$tarball" -C "$T/ports" || fail "$tarball does not unpack"
for f in "Glimb 3.sh" glimb3/glimb3 glimb3/glimb3.gptk glimb3/port.json glimb3/README.md glimb3/gameinfo.xml \
    glimb3/screenshot.png glimb3/cover.png glimb3/libs/libSDL-1.2.so.0 glimb3/libs/libSDL_mixer-1.2.so.0 \
    glimb3/libs/libmodplug.so.1 glimb3/licenses/sdl12-compat.txt glimb3/licenses/SDL-1.2.txt \
    glimb3/licenses/SDL_mixer.txt glimb3/licenses/libmodplug.txt glimb3/licenses/zlib.txt; do
    [ -s "$T/ports/$f" ] || fail "the package has no $f"
done
[ -x "$T/ports/Glimb 3.sh" ] && [ -x "$G/glimb3" ] || fail "the game or its script is not executable"
for a in gfx music maps sound; do
    cmp -s "$G/data/$a.zda" "$B/data/$a.zda" || fail "the package's $a.zda is not the build's"
done
for word in D-pad START SELECT gptokeyb "glibc 2.34" "SDL 2"; do
    grep -q "$word" "$G/README.md" || fail "the README says nothing of $word"
done
ln -s "../ports/Glimb 3.sh" "$T/elsewhere/Glimb 3.sh"
everything() { find "$T" -path "$G" -prune -o -print | sort; }
before="$(everything)"

# Started through the link, with the emulator on the firmware root.
start() {
    (cd "$T/elsewhere" && exec env -i PATH="$PATH" HOME="$T/home" GLIMB3_WRAPPER="$QEMU -L $FW" \
        SDL_VIDEODRIVER=offscreen "$@" "$T/elsewhere/Glimb 3.sh") &
    GPID=$!
}
# Waits until the log holds the text $1, for $2 tenths of a second.
await() {
    i=0
    until grep -q "$1" "$G/log.txt" 2>/dev/null; do
        kill -0 "$GPID" 2>/dev/null || fail "the start script ended before: $1"
        i=$((i + 1)); [ $i -lt "$2" ] || fail "not within $(($2 / 10)) s: $1"
        sleep 0.1
    done
}
# Ends the script with SIGTERM, as a firmware does: the game ends at once
# (as on the desktop, by the signal: 143), and so does the script.
stop() {
    kill -TERM "$GPID"
    i=0
    while kill -0 "$GPID" 2>/dev/null; do
        i=$((i + 1)); [ $i -lt 100 ] || fail "the game did not end within 10 s of SIGTERM"
        sleep 0.1
    done
    rc=0
    wait "$GPID" || rc=$?
    GPID=""
    case "$rc" in 0 | 143) ;; *) fail "the script ended with $rc on SIGTERM" ;; esac
    grep -q "ended ($rc)" "$G/log.txt" || fail "the log does not say how the game ended"
}

start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$T/sound.raw"
i=0
until [ -s "$T/sound.raw" ] &&
    sox -t raw -r 22050 -e signed -b 16 -c 2 "$T/sound.raw" -n stat 2>&1 |
    awk '/^Maximum amplitude/ { exit !($3 > 0.05) }'; do
    kill -0 "$GPID" 2>/dev/null || fail "the game ended before its first intro screen"
    i=$((i + 1)); [ $i -lt 600 ] || fail "no jingle within 60 s"
    sleep 0.1
done
game=$(pgrep -P "$GPID" -f glimb3 | head -n 1) || true
[ -z "$game" ] || [ "$(readlink "/proc/$game/cwd")" = "$G" ] || fail "the game runs in $(readlink "/proc/$game/cwd")"
# The intro screens take a few seconds; the title comes after them.
sleep 8
kill -0 "$GPID" 2>/dev/null || fail "the game ended on its way to the title"
stop
rm -f "$T/sound.raw"
[ "$(everything)" = "$before" ] || fail "the game wrote outside its folder: $(everything | grep -vxF "$before")"
echo "package: started through a link on the firmware root, played the intro, ended on SIGTERM"

# No sound device: SDL 2 finds none of its drivers working in this root.
start SDL_AUDIODRIVER=alsa
await "playing without sound" 600
sleep 5
kill -0 "$GPID" 2>/dev/null || fail "the game did not go on without sound"
stop
echo "package: without a sound device it plays on without sound"

fail=0
for n in 01 02 03 04 05 06 07 08 09 10; do
    proof="$S/assets/replays/glimb3$n.txt"
    want="$(cd "$H" && "$H/replay" --digest "glimb3$n" "$proof" 2>&1)" || true
    got="$(cd "$G" && "$QEMU" -L "$FW" "$B/replay" --digest "glimb3$n" "$proof" 2>&1)" || true
    echo "glimb3$n: $(echo "$got" | tr '\n' ' ')"
    case "$want" in
    result=made-it*) ;;
    *) echo "FAIL: glimb3$n natively: $want"; fail=1 ;;
    esac
    [ "$got" = "$want" ] || { echo "FAIL: glimb3$n: native $(echo "$want" | tr '\n' ' ')"; fail=1; }
    [ "$got" = "$(cat "$S/assets/replays/glimb3$n.pin")" ] || { echo "FAIL: glimb3$n: not its pin"; fail=1; }
done
[ "$fail" = 0 ] && echo "replays: on the firmware root the same lines as natively"
exit "$fail"
