#!/bin/sh
# The folders of src/ in layers, top to bottom, one layer a line. A file
# includes headers of its own layer or below, never above; a folder that
# is in no layer is refused too, so a new one must find its place here.
#   scripts/check-layers.sh [SRC]        (SRC defaults to the tree's src/)
# Prints every upward include as file:line and exits 1 when there is one.
LAYERS='
app
flow
view
input audio gfx
world save res
sys
'
set -eu
SRC="${1:-$(cd "$(dirname "$0")/../src" && pwd)}"

rank() {
    echo "$LAYERS" | awk -v d="$1" 'NF { n++; for (i = 1; i <= NF; i++) if ($i == d) { print n; exit } }'
}

# Every include "folder/..." of every file as "file line folder".
includes() {
    for file in "$SRC"/*/*; do
        [ -f "$file" ] || continue
        grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*/' "$file" |
            sed "s|^\([0-9]*\):[^\"]*\"\([^\"/]*\)/.*|${file#"$SRC"/} \1 \2|"
    done
}

fail=0
for dir in "$SRC"/*/; do
    folder="$(basename "$dir")"
    [ -n "$(rank "$folder")" ] || { echo "src/$folder: a folder in no layer"; fail=1; }
done
bad="$(includes | while read -r file line target; do
    own="$(rank "${file%%/*}")"
    theirs="$(rank "$target")"
    [ -n "$own" ] || continue
    if [ -z "$theirs" ]; then
        echo "src/$file:$line: includes $target/, a folder in no layer"
    elif [ "$theirs" -lt "$own" ]; then
        echo "src/$file:$line: ${file%%/*} includes $target/, a higher layer"
    fi
done)"
[ -z "$bad" ] || { echo "$bad"; fail=1; }
[ "$fail" = 0 ] && echo "layers: every include points down"
exit "$fail"
