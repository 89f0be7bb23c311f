#!/bin/sh
# The launcher with a stand-in for the game that prints where it runs and
# what it got: the player's directory by XDG_DATA_HOME or HOME, every
# argument passed unchanged, the game's exit status passed back, the data
# link made, repaired or (a real directory) left alone, help and version
# without data or player's directory, and one line for what is missing.
set -eu
L="$(cd "$(dirname "$0")/../../dist" && pwd)/glimb3.sh"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$T/data" "$T/home" "$T/xdg"
cat >"$T/game" <<'EOF'
#!/bin/sh
pwd
for a in "$@"; do printf '[%s]' "$a"; done
echo
if [ -n "${GAME_READS:-}" ]; then read -r line; echo "<$line>"; fi
exit "${GAME_STATUS:-0}"
EOF
chmod +x "$T/game"
# A video driver named, as on a console: the launcher starts no game
# without a display or one.
export GLIMB3_PROGRAM="$T/game" GLIMB3_DATA="$T/data" HOME="$T/home" SDL_VIDEODRIVER=dummy
unset XDG_DATA_HOME

# run ARGS...: the launcher from $T/cwd, its output in $T/out and $T/err.
mkdir "$T/cwd"
run() {
    status=0
    (cd "$T/cwd" && sh "$L" "$@") >"$T/out" 2>"$T/err" || status=$?
}
expect_out() {
    [ "$(cat "$T/out")" = "$(printf '%s\n' "$@")" ] || fail "printed '$(cat "$T/out")', want '$*'"
}

# Where the player's directory goes.
U="$T/home/.local/share/glimb3"
run -s2x "a b" "" '$HOME'
[ "$status" = 0 ] || fail "status $status: $(cat "$T/err")"
expect_out "$U" '[-s2x][a b][][$HOME]'
[ "$(readlink "$U/data")" = "$T/data" ] && [ -d "$U/maps" ] || fail "player's directory not made"
XDG_DATA_HOME="$T/xdg" run
expect_out "$T/xdg/glimb3" ""
XDG_DATA_HOME="relative/dir" run
expect_out "$U" ""
[ ! -e "$T/cwd/relative" ] || fail "a relative XDG_DATA_HOME was used"
(unset HOME; cd "$T/cwd" && XDG_DATA_HOME="$T/xdg" sh "$L" -w) >"$T/out" || fail "no HOME but XDG_DATA_HOME"
expect_out "$T/xdg/glimb3" "[-w]"

# The game reads the launcher's input (a console driver's keyboard).
echo typed | (cd "$T/cwd" && GAME_READS=1 sh "$L") >"$T/out"
expect_out "$U" "" "<typed>"

# The game's status comes back.
GAME_STATUS=3 run -t
[ "$status" = 3 ] || fail "the game's status 3 came back as $status"

# A relative data directory is linked by its full path; a stale link is
# pointed at the data; a real directory named data is the player's own.
(cd "$T" && GLIMB3_DATA=data sh "$L") >/dev/null
[ "$(readlink "$U/data")" = "$T/data" ] || fail "relative data linked as '$(readlink "$U/data")'"
ln -sfn "$T/gone" "$U/data"
run
[ "$(readlink "$U/data")" = "$T/data" ] || fail "stale link left at '$(readlink "$U/data")'"
rm "$U/data"
mkdir "$U/data"
run
[ -d "$U/data" ] && [ ! -L "$U/data" ] || fail "the player's own data directory was replaced"

# Help and the version anywhere in the arguments: straight to the game, in
# the caller's directory, even without data.
rm -rf "$T/home/.local"
for args in "-h" "--help" "-w --version" "-t -fs -h"; do
    GLIMB3_DATA="$T/none" run $args
    [ "$status" = 0 ] || fail "$args: status $status"
    [ "$(head -1 "$T/out")" = "$T/cwd" ] || fail "$args ran in $(head -1 "$T/out")"
done
[ ! -e "$T/home/.local" ] || fail "help made the player's directory"

# What is missing, one line each, status 1.
for case in "GLIMB3_DATA=$T/none|glimb3: the game's data directory is missing: $T/none" \
    "GLIMB3_PROGRAM=$T/none|glimb3: the game program is missing: $T/none" \
    "HOME=|glimb3: HOME is not set, so there is no place for the player's files"; do
    env "${case%%|*}" sh -c 'cd "$1" && sh "$2"' - "$T/cwd" "$L" >"$T/out" 2>"$T/err" && status=0 || status=$?
    [ "$status" = 1 ] || fail "${case%%|*}: status $status"
    [ "$(cat "$T/err")" = "${case#*|}" ] || fail "${case%%|*}: '$(cat "$T/err")'"
    [ ! -s "$T/out" ] || fail "${case%%|*}: the game ran"
done
echo "launcher: ok"
