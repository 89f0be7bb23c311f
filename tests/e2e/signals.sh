#!/bin/sh
# SIGINT, SIGTERM and SIGHUP (a desktop logout, a handheld's launcher, the
# terminal closing) end the game at once from every kind of screen: the
# maker's logo, a notice, the title menu, a running level, the pause menu
# with its quit question. The game
# dies by the signal it got, and the files it leaves are whole.
set -eu
B="$(cd "$1" && pwd)"
T="$(mktemp -d)"
. "$(dirname "$0")/window.inc"

# ends_by SIGNAL WHERE: the signal ends the game within 2 s, killed by it.
ends_by() {
    kill "-$1" "$GPID"
    i=0
    while kill -0 "$GPID" 2>/dev/null; do
        i=$((i + 1)); [ $i -lt 20 ] || { shot stuck; fail "SIG$1 on $2 did not end the game"; }; sleep 0.1
    done
    status=0
    wait "$GPID" || status=$?
    GPID=""
    case "$1" in HUP) want=129 ;; INT) want=130 ;; TERM) want=143 ;; esac
    [ "$status" = "$want" ] || fail "SIG$1 on $2: exit status $status, want $want: $(cat "$T/err")"
    ! ls ./*.tmp >/dev/null 2>&1 || fail "SIG$1 on $2 left a temporary file"
    if [ -e hiscores.dat ]; then
        [ "$(wc -c < hiscores.dat)" = 160 ] || fail "SIG$1 on $2: the hiscore file is not whole"
    fi
    ended="$ended $2"
}

ended=""
start_xvfb

start_game
wait_for on_logo 20
ends_by INT "the logo screen"

start_game
wait_for on_warning 20 Return
key Up
wait_for on_notice 10
ends_by TERM "a notice"

to_title() {
    start_game
    wait_for on_warning 20 Return
    key Up
    wait_for on_notice 10
    key Up
    wait_for on_title 10
}

to_title
ends_by HUP "the title prompt"

to_title
key Return                                # the prompt opens the menu
ends_by INT "the title menu"

to_title
key Return
key Return                                # NEW GAME
wait_for red_bar 30 Return                # start turns the story pictures
ends_by TERM "a level"

to_title
key Return
key Return
wait_for red_bar 30 Return
wait_for playing_level1 10                # a level pauses only once in play
key Escape                                # the pause menu
key Down
key Return                                # EXIT: the quit question
ends_by TERM "the quit question"
echo "ok: ended on$ended"
