#!/bin/sh
# replay on the pit fixture level: the known route makes it, walking on
# falls into the pit, standing still runs out of time, a short input stops
# unfinished, a broken replay file is refused, and a level name is found in
# the maps archive of the working directory, else beside the program, else
# in the installed layout. --stats reports frames, the straight-run ratio
# and the lowest air, also of a walk through a shallow pool, and how near
# the walk came to each extra life and bonus.
set -eu
B="$1"
F="$(cd "$(dirname "$0")/../../assets/replays/fixtures" && pwd)"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$B/levtool" build "$F/pit-level.txt" "$T/pit.bin"

# expect STATUS LINE ARGS...: runs replay ($R), checks its exit status and output.
R="$B/replay"
expect() {
    want_status="$1" want="$2"
    shift 2
    status=0
    got="$("$R" "$@" 2>"$T/err")" || status=$?
    [ "$got" = "$want" ] || fail "replay $*: got '$got', want '$want'"
    [ "$status" = "$want_status" ] || fail "replay $*: status $status, want $want_status"
}

expect 0 "result=made-it frames=264 score=2 rings-left=0" "$T/pit.bin" "$F/pit-made-it.txt"
expect 1 'result=died message="FELL TO DEATH" frame=106 x=222 y=253' "$T/pit.bin" "$F/pit-fall.txt"

# stats LINES ARGS...: runs replay --stats and checks its three lines.
stats() {
    want="$1"
    shift
    got="$("$B/replay" --stats "$@" 2>&1 | tr '\n' '|')" || true
    [ "$got" = "$want" ] || fail "replay --stats $*: got '$got', want '$want'"
}
stats "result=made-it frames=264 score=2 rings-left=0|stats frames=264 door-column=34 straight-run=0.97 lowest-air=620|items|" \
    "$T/pit.bin" "$F/pit-made-it.txt"
stats 'result=died message="FELL TO DEATH" frame=106 x=222 y=253|stats frames=106 door-column=34 straight-run=0.39 lowest-air=620|items|' \
    "$T/pit.bin" "$F/pit-fall.txt"

# Eleven cells of water at the walking row: the air drops 1 a frame in it
# and refills 2 a frame after it, the lowest air is the one reported. A
# bonus on the way is taken, one three rows up and a life two rows over the
# water are passed by that far.
cat > "$T/pool.txt" <<'EOF'
map
......................
......................
......................
......................
......................
......................
......................
.....$................
...............+......
...................[].
.@.$..~~~~~~~~~~~..{}.
######################
EOF
"$B/levtool" build "$T/pool.txt" "$T/pool.bin"
printf 'R 160\n' > "$T/walk.txt"
stats "result=made-it frames=152 score=20 rings-left=0|stats frames=152 door-column=19 straight-run=1.00 lowest-air=532|items bonus@3,10=taken bonus@5,7=3 life@15,8=2|" \
    "$T/pool.bin" "$T/walk.txt"
"$B/replay" --stats --trace "$T/pool.bin" "$T/walk.txt" > "$T/both.txt" || true
[ "$(grep -c '^frame=' "$T/both.txt")" = 152 ] && grep -q '^stats frames=152 ' "$T/both.txt" ||
    fail "--stats with --trace: not both"
[ "$(awk -F'airLeft=' '/^frame=/ { if (min == "" || $2 + 0 < min + 0) min = $2 } END { print min }' "$T/both.txt")" = 532 ] ||
    fail "--stats: lowest air is not the trace's lowest"
expect 1 "" --bogus "$T/pit.bin" "$F/pit-made-it.txt"

printf -- '- 9500\n' > "$T/idle.txt"
expect 1 "result=time-up frame=9000" "$T/pit.bin" "$T/idle.txt"

printf '# a comment\n\nR 10\n- 5\n' > "$T/short.txt"
expect 1 "result=unfinished frames=15 x=56 y=160" "$T/pit.bin" "$T/short.txt"

"$B/replay" --trace "$T/pit.bin" "$T/short.txt" > "$T/trace.txt" || true
[ "$(grep -c '^frame=' "$T/trace.txt")" = 15 ] || fail "trace: not one line per frame"
grep -q '^frame=1 x=34 y=160 dy=7 sprite=1 stars=2 timeLeft=8999 airLeft=620$' "$T/trace.txt" ||
    fail "trace: first frame line"

for bad in 'R' 'X 5' 'R 0' 'LR 5' 'R 5 6' 'R five'; do
    printf '%s\n' "$bad" > "$T/bad.txt"
    expect 1 "" "$T/pit.bin" "$T/bad.txt"
    grep -q 'bad.txt:1' "$T/err" || fail "bad replay '$bad': no message naming the line"
done
expect 1 "" "$T/missing.bin" "$T/short.txt"
mkdir "$T/dir.bin"
expect 1 "" "$T/dir.bin" "$T/short.txt"
grep -q 'cannot load level file' "$T/err" || fail "a directory for the level: no message"
expect 1 "" nolevel "$T/short.txt"

cd "$B"
expect 1 "result=unfinished frames=15 x=56 y=160" glimb301 "$T/short.txt"
cd "$T"
expect 1 "result=unfinished frames=15 x=56 y=160" glimb301 "$T/short.txt"

# Installed: PREFIX/lib/games/glimb3/replay reads PREFIX/share/games/glimb3/data.
mkdir -p "$T/usr/lib/games/glimb3" "$T/usr/share/games/glimb3/data" "$T/elsewhere"
cp "$B/replay" "$T/usr/lib/games/glimb3/"
R="$T/usr/lib/games/glimb3/replay"
cd "$T/elsewhere"
expect 1 "" glimb301 "$T/short.txt"
grep -q "^replay: no data/maps.zda in the working directory, beside the program or installed$" "$T/err" ||
    fail "no archive anywhere: '$(cat "$T/err")'"
cp "$B/data/maps.zda" "$T/usr/share/games/glimb3/data/"
expect 1 "result=unfinished frames=15 x=56 y=160" glimb301 "$T/short.txt"
expect 0 "result=made-it frames=264 score=2 rings-left=0" "$T/pit.bin" "$F/pit-made-it.txt"
echo "replay fixtures: ok"
