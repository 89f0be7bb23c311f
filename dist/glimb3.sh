#!/bin/sh
# glimb3: starts the game in the player's own directory
# ($XDG_DATA_HOME/glimb3, else ~/.local/share/glimb3), where it keeps
# glimb3.cfg, hiscores.dat, savegame.dat and maps/test.bin, and where
# `data` links to the installed archives. Every argument goes to the game.
# The program and the archives are found from where this script lies
# (PREFIX/games), so a staged install runs as well as an installed one;
# GLIMB3_PROGRAM and GLIMB3_DATA point elsewhere (the build tree).
set -e
prefix=$(dirname "$(dirname "$(readlink -f "$0")")")
program=${GLIMB3_PROGRAM:-$prefix/lib/games/glimb3/glimb3}
data=${GLIMB3_DATA:-$prefix/share/games/glimb3/data}

if [ ! -x "$program" ]; then
    echo "glimb3: the game program is missing: $program" >&2
    exit 1
fi
program=$(readlink -f "$program")

# Help and the version need neither the archives nor the player's directory.
for arg in "$@"; do
    case $arg in -h | --help | --version) exec "$program" "$@" ;; esac
done

if [ ! -d "$data" ]; then
    echo "glimb3: the game's data directory is missing: $data" >&2
    exit 1
fi
data=$(readlink -f "$data")

case ${XDG_DATA_HOME:-} in
/*) home=$XDG_DATA_HOME/glimb3 ;;
*)
    if [ -z "${HOME:-}" ]; then
        echo "glimb3: HOME is not set, so there is no place for the player's files" >&2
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
exec "$program" "$@"
