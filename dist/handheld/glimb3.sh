#!/bin/sh
# Starts Glimb 3 in its own folder, as handheld launchers expect: the game
# reads data/ from here and writes glimb3.cfg, hiscores.dat and
# savegame.dat next to itself. GLIMB3_WRAPPER, when set, is a program to
# run the game under (a debugger, or an emulator on another machine).
cd "$(dirname "$0")" || exit 1
exec ${GLIMB3_WRAPPER:-} ./glimb3 "$@"
