#!/bin/sh
# Every command of the README's sh blocks, in their order, as a reader runs
# them from the repository root (here a scratch root whose build/ and
# assets/ are the tested ones), with a scratch HOME. Each gets the check of
# what the README says it does; the game's windows run under Xvfb and are
# left through their menus. `make test` is this suite itself; sudo is left
# out and every install goes to a staging DESTDIR. A command quoted in the
# text must be one of the blocks'. After `make clean` the game is started
# once more: the player's files are still there.
set -eu
B="$(cd "$1" && pwd)"
S="$(cd "$(dirname "$0")/../.." && pwd)"
T="$(mktemp -d)"
. "$(dirname "$0")/window.inc"
mkdir "$T/root" "$T/home"
ln -s "$B" "$T/root/build"
ln -s "$S/assets" "$T/root/assets"
export HOME="$T/home"
unset XDG_DATA_HOME GLIMB3_DATA GLIMB3_PROGRAM
USERDIR="$HOME/.local/share/glimb3"
MAKE_ARGS="-s -C $S BUILD=$B SANITIZE_BUILD=$T/none JOBS=2"

# make as the game for window.inc: make's own "***" line is kept off the
# game's message, so that a display that refused the game is known as such.
cat >"$T/make" <<EOF
#!/bin/sh
status=0
make "\$@" 2>"$T/make-err" || status=\$?
sed 's/make\(\[[0-9]*\]\)\{0,1\}: \*\*\* .*\$//' "$T/make-err" >&2
exit \$status
EOF
chmod +x "$T/make"

# The game's process under make: the launcher execs it, so it is the
# descendant of $GPID named glimb3.
game_pid() {
    ps -e -o pid=,ppid=,comm= | awk -v root="$GPID" '
        { parent[$1] = $2; name[$1] = $3 }
        END {
            for (p in name) {
                if (name[p] != "glimb3") continue
                q = p
                while ((q in parent) && q != root) q = parent[q]
                if (q == root) print p
            }
        }'
}
signal_game() {
    pid="$(game_pid)"
    [ -n "$pid" ] || fail "no game process under make"
    kill "-$1" "$pid"
}
# The test level: its map fills the game area (the notice before it is
# text on black).
in_level() { shot probe; above "$(brightness probe 0 192)" 0.15; }

# The intro screens to the title, then EXIT from the title menu.
play_to_exit() {
    wait_for on_warning 30 Return
    key Up
    wait_for on_notice 10
    key Up
    wait_for on_title 10
    key Up                                # the prompt opens the menu on EXIT
    key Return
    expect_exit "EXIT from the title ($1)"
    [ -s "$USERDIR/hiscores.dat" ] || fail "$1: no hiscores.dat in $USERDIR"
}

# run_game WHY ARGS...: the game started by ARGS (GAME is the command) and
# played as the README has it.
run_game() {
    why="$1"
    shift
    start_game "$@"
    case "$why" in
    *-s2x*)
        [ "$(geometry)" = "640x480" ] || fail "$why: the window is $(geometry)"
        wait_for on_logo 30
        above "$(brightness logo)" 0.01 || fail "$why: the doubled logo screen is black"
        signal_game KILL
        wait "$GPID" 2>/dev/null || true
        GPID=""
        ;;
    *-t*)
        wait_for on_notice 30             # test mode shows only the notice
        key Up
        wait_for in_level 20
        lit="$(brightness probe 0 192)"
        "$B/wmclose" "$win"               # the window closed: sure to quit?
        wait_for darkened 10
        key Left
        expect_exit "$why"
        ;;
    *)
        [ "$(geometry)" = "320x240" ] || fail "$why: the window is $(geometry)"
        play_to_exit "$why"
        ;;
    esac
}

readme_commands() {
    awk '/^```sh$/ { on = 1; next } /^```/ { on = 0 } on' "$S/README.md" | sed 's/[[:space:]]*#.*$//' | grep -v '^$'
}

start_xvfb
readme_commands >"$T/commands"
[ "$(wc -l <"$T/commands")" -ge 10 ] || fail "only $(wc -l <"$T/commands") commands found in the README"
# A command quoted in the text is one of the blocks' or the start of one
# (sudo aside), so that none of them escapes the run below; `make test`
# and its parts are the suite itself, and its last part builds the armhf
# cross tree with its handheld package; `make bench-arm` counts that tree
# under the emulator for minutes and checks nothing; the browser build
# (`make web`, `make serve-web`) is the browser pass's own.
grep -o '`[^`]*`' "$S/README.md" | tr -d '`' | grep -E '^(make|ctest|sudo|cd) |^build/[a-z_]+ ' |
    grep -v -E '^make test|^make (cross|dist-handheld) ARCH=armhf$|^make bench-arm$|^make (web|serve-web)$' | sort -u >"$T/quoted"
while IFS= read -r span; do
    sed 's/^sudo //' "$T/commands" | awk -v s="${span#sudo }" '
        $0 == s || index($0, s " ") == 1 { found = 1 } END { exit !found }' ||
        fail "the README quotes '$span', which no block runs"
done <"$T/quoted"

ran=0
while IFS= read -r cmd <&4; do
    cd "$T/root"
    echo "== $cmd"
    case "$cmd" in
    # The package build is the deb test's (tests/e2e/deb.sh).
    "make test" | "make deb") continue ;;
    "make run" | "make run ARGS="*)
        GAME="$T/make" run_game "$cmd" $MAKE_ARGS run ${cmd#make run}
        [ "$(readlink "$USERDIR/data")" = "$B/data" ] || fail "$cmd: data links to $(readlink "$USERDIR/data")"
        [ ! -e "$B/hiscores.dat" ] && [ ! -e "$B/glimb3.cfg" ] || fail "$cmd: player's files in the build tree"
        ;;
    "sudo make install" | "sudo make uninstall")
        make $MAKE_ARGS ${cmd#sudo make} DESTDIR="$T/stage" >"$T/log" 2>&1 || fail "$cmd: $(tail -5 "$T/log")"
        if [ "$cmd" = "sudo make install" ]; then
            [ -x "$T/stage/usr/local/games/glimb3" ] || fail "$cmd: no launcher in PREFIX/games"
        else
            [ -z "$(ls -A "$T/stage")" ] || fail "$cmd left: $(cd "$T/stage" && find . | head -5)"
        fi
        ;;
    "glimb3" | "glimb3 "*)
        PATH="$T/stage/usr/local/games:$PATH" GAME=glimb3 run_game "$cmd" ${cmd#glimb3}
        [ "$(readlink "$USERDIR/data")" = "$T/stage/usr/local/share/games/glimb3/data" ] ||
            fail "$cmd: data links to $(readlink "$USERDIR/data")"
        ;;
    "make install DESTDIR="*)
        # The README's staging directory, made private to this run.
        make $MAKE_ARGS $(printf '%s\n' "${cmd#make }" | sed "s|DESTDIR=[^ ]*|DESTDIR=$T/stage2|") >"$T/log" 2>&1 ||
            fail "$cmd: $(tail -5 "$T/log")"
        prefix="$(printf '%s\n' "$cmd" | sed -n 's/.*PREFIX=\([^ ]*\).*/\1/p')"
        out="$(HOME="$T/none" "$T/stage2${prefix:-/usr/local}/games/glimb3" --version)" ||
            fail "$cmd: the staged launcher failed"
        [ "$out" = "Glimb 3 v1.00" ] || fail "$cmd: the staged launcher printed '$out'"
        ;;
    "make clean")
        # Every build tree of the Makefile (BUILD, SANITIZE_BUILD ...) in
        # scratch, so that the real ones stay.
        cp "$USERDIR/hiscores.dat" "$T/hiscores.before"
        trees=""
        for var in $(sed -n 's/^\([A-Z_]*BUILD\) ?=.*/\1/p' "$S/Makefile"); do
            mkdir -p "$T/clean/$var/x"
            trees="$trees $var=$T/clean/$var"
        done
        [ -n "$trees" ] || fail "no build trees named in the Makefile"
        make -s -C "$S" clean $trees >"$T/log" 2>&1 || fail "$cmd: $(cat "$T/log")"
        [ -z "$(ls -A "$T/clean")" ] || fail "$cmd left $(ls "$T/clean")"
        # And the game again: the player's hiscores are those of before.
        GAME="$T/make" run_game "make run after make clean" $MAKE_ARGS run
        cmp -s "$USERDIR/hiscores.dat" "$T/hiscores.before" || fail "the hiscores changed across make clean"
        ;;
    "make bench")
        # Its commands over one counted frame per kernel: the figures of
        # a whole run are the benchmark's business, not the README's.
        G3_BENCH_SHORT=1 make $MAKE_ARGS bench >"$T/log" 2>&1 || fail "$cmd: $(tail -5 "$T/log")"
        ;;
    make\ *)
        make $MAKE_ARGS ${cmd#make } >"$T/log" 2>&1 || fail "$cmd: $(tail -5 "$T/log")"
        ;;
    *)
        sh -c "$cmd" >"$T/log" 2>&1 || fail "$cmd: $(tail -5 "$T/log")"
        ;;
    esac
    # What the README says of some of them.
    case "$cmd" in
    "build/levtool build "*) [ -s "$USERDIR/maps/test.bin" ] || fail "$cmd: no maps/test.bin" ;;
    "build/replay "*) grep -q '^result=made-it ' "$T/log" || fail "$cmd: $(cat "$T/log")" ;;
    "build/levtool stats "*) grep -q '^length=[0-9]* hazards=' "$T/log" || fail "$cmd: $(cat "$T/log")" ;;
    "ctest "*) grep -q '100% tests passed' "$T/log" || fail "$cmd: $(tail -3 "$T/log")" ;;
    *"./modrender --figures") grep -q '^0.glimb3-title ' "$T/log" || fail "$cmd: no title tune: $(head -3 "$T/log")" ;;
    *"./test_integration_audio "*) grep -q '^\[  PASSED  \]' "$T/log" || fail "$cmd: $(tail -3 "$T/log")" ;;
    "make bench") grep -q '^doubled frame  *portable ' "$T/log" || fail "$cmd: no doubled frame: $(tail -3 "$T/log")" ;;
    "make preview") [ -s "$B/preview/game-mockup.png" ] || fail "$cmd: no preview" ;;
    "make render-music") ls "$B"/music/*.wav "$B"/sfx/*.wav >/dev/null || fail "$cmd: no WAV files" ;;
    "make screenshots") [ "$(ls "$B"/screenshots/*.png | wc -l)" = 3 ] || fail "$cmd: no screenshots" ;;
    esac
    ran=$((ran + 1))
done 4<"$T/commands"
echo "ok: $ran README commands ran"
