#!/bin/sh
# The folders of src/ in layers, top to bottom, one layer a line. A file
# includes headers of its own layer or below, never above; a folder that
# is in no layer is refused too, so a new one must find its place here.
#   scripts/check-layers.sh [SRC]        (SRC defaults to the tree's src/)
# Both include forms count, "folder/..." and <folder/...>; an angle include
# of a folder that is no layer is the system's (<libmodplug/...>).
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
SRC="${SRC%/}"

folders=""
for dir in "$SRC"/*/; do folders="$folders $(basename "$dir")"; done

set --
for file in "$SRC"/*/*; do
    [ -f "$file" ] || continue
    set -- "$@" "$file"
done

# One pass over every file of every folder.
awk -v layers="$LAYERS" -v folders="$folders" -v src="$SRC" '
BEGIN {
    n = split(layers, line, "\n")
    for (i = 1; i <= n; i++) {
        if (split(line[i], word, " ") == 0) continue
        r++
        for (w in word) rank[word[w]] = r
    }
    n = split(folders, folder, " ")
    for (i = 1; i <= n; i++)
        if (!(folder[i] in rank)) { print "src/" folder[i] ": a folder in no layer"; bad = 1 }
}
FNR == 1 {
    file = substr(FILENAME, length(src) + 2)
    own = file
    sub(/\/.*/, "", own)
}
/^[ \t]*#[ \t]*include[ \t]*("[^"\/]*|<[^>\/]*)\// && (own in rank) {
    spec = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", spec)
    quoted = substr(spec, 1, 1) == "\""
    target = substr(spec, 2)
    sub(/\/.*/, "", target)
    if (!(target in rank)) {
        if (quoted) { print "src/" file ":" FNR ": includes " target "/, a folder in no layer"; bad = 1 }
    } else if (rank[target] < rank[own]) {
        print "src/" file ":" FNR ": " own " includes " target "/, a higher layer"; bad = 1
    }
}
END {
    if (bad) exit 1
    print "layers: every include points down"
}
' "$@"
