#!/bin/sh
# The layer check on copies of src/: the tree as it is passes; an upward
# include in either form, planted in world/, fails with its file and line.
set -eu
S="$(cd "$(dirname "$0")/../.." && pwd)"
T="$(mktemp -d)"
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp -r "$S/src" "$T/clean"
sh "$S/scripts/check-layers.sh" "$T/clean" >/dev/null || fail "the tree as it is is refused"

for include in '<flow/session.h>' '"flow/session.h"'; do
    rm -rf "$T/planted"
    cp -r "$S/src" "$T/planted"
    echo "#include $include" >>"$T/planted/world/map.cpp"
    line="$(wc -l <"$T/planted/world/map.cpp")"
    if out="$(sh "$S/scripts/check-layers.sh" "$T/planted")"; then
        fail "$include in world/ passes"
    fi
    echo "$out" | grep -qx "src/world/map.cpp:$line: world includes flow/, a higher layer" ||
        fail "$include in world/: $out"
done

# A system header in angle brackets is no folder of src/.
cp -r "$S/src" "$T/system"
echo '#include <libmodplug/modplug.h>' >>"$T/system/world/map.cpp"
sh "$S/scripts/check-layers.sh" "$T/system" >/dev/null || fail "a system header is refused"
echo "layers-planted: ok"
