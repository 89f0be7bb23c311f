#!/bin/sh
# check-port-symbols.sh TRIPLET FOLDER: fails when a program or library of
# the handheld package in FOLDER (the game, libs/*) imports a glibc symbol
# version newer than its ceiling, any C++ runtime version (the game takes
# its own runtime in), or a library that a firmware with glibc and SDL 2
# does not have and libs/ does not bring. Prints each binary's newest
# glibc version and its NEEDED list. libgcc_s, the unwinder, comes with
# every glibc.
#   ceilings: sdl12-compat (libs/libSDL-1.2.so.0) GLIBC_2.34, Debian's
#   build of it; everything of our own build GLIBC_2.31, bullseye's.
set -eu
TRIPLET="$1"
FOLDER="$2"
GLIBC_LIBS="libgcc_s.so.1 libc.so.6 libm.so.6 libpthread.so.0 libdl.so.2 librt.so.1 ld-linux-armhf.so.3 ld-linux-aarch64.so.1"
ALLOWED="$GLIBC_LIBS libSDL2-2.0.so.0 $(cd "$FOLDER/libs" && echo *)"
fail=0
for bin in "$FOLDER/glimb3" "$FOLDER"/libs/*; do
    name="${bin#"$FOLDER"/}"
    case "$name" in
    libs/libSDL-1.2.so.0) ceiling=2.34 ;;
    *) ceiling=2.31 ;;
    esac
    versions="$("$TRIPLET-objdump" -T "$bin" | grep -o 'GLIBC_[0-9][0-9.]*' | sed 's/GLIBC_//' | sort -uV)" || {
        echo "check-port-symbols: $name is not a binary of $TRIPLET" >&2; fail=1; continue; }
    newest="$(echo "$versions" | tail -n 1)"
    if [ "$(printf '%s\n%s\n' "$newest" "$ceiling" | sort -V | tail -n 1)" != "$ceiling" ]; then
        echo "check-port-symbols: $name needs GLIBC_$newest, newer than GLIBC_$ceiling:" >&2
        "$TRIPLET-objdump" -T "$bin" | grep "GLIBC_$newest" >&2
        fail=1
    fi
    if "$TRIPLET-objdump" -T "$bin" | grep -q 'GLIBCXX_\|CXXABI_'; then
        echo "check-port-symbols: $name imports the shared C++ runtime" >&2
        fail=1
    fi
    needed="$("$TRIPLET-readelf" -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
    for lib in $needed; do
        case " $ALLOWED " in
        *" $lib "*) ;;
        *) echo "check-port-symbols: $name needs $lib, which neither a firmware nor libs/ has" >&2; fail=1 ;;
        esac
    done
    echo "$name: GLIBC_$newest; NEEDED" $needed
done
exit "$fail"
