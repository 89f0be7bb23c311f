#!/bin/sh
# build-port-libs.sh ARCH TRIPLET SYSROOT OUT: the libraries the handheld
# package brings in its libs/, with their licences, into OUT/libs and
# OUT/licenses. CC, CXX, CFLAGS, CXXFLAGS and LDFLAGS in the environment
# are the cross build's own (cmake/cross.cmake), so these are built against
# the same sysroot as the game.
#   libSDL-1.2.so.0        Debian bookworm's binary sdl12-compat: SDL 1.2's
#                          interface over the firmware's SDL 2
#   libSDL_mixer-1.2.so.0  from Debian's source package, WAV chunks and the
#                          music hook only: every music format is off
#   libmodplug.so.1        from Debian's source package, with its own C++
#                          runtime taken in, as a firmware may have none
# Packages come with a private apt state under the sysroot's folder; the
# sources are unpacked and built once and kept while the versions and the
# flags stay the same.
set -eu

ARCH="$1"; TRIPLET="$2"; SYSROOT="$3"; OUT="$4"
DIR="$(cd "$(dirname "$SYSROOT")" && pwd)"
# Glibc's link scripts name their libraries by absolute paths.
CC="$CC --sysroot=$SYSROOT"
CXX="$CXX --sysroot=$SYSROOT"
export CC CXX
. "$(dirname "$0")/apt-private.sh"
apt_private "$DIR/apt-bookworm-$ARCH" "$ARCH" bookworm

WORK="$DIR/port-libs-$ARCH"
STAMP="$(printf '%s\n' "$CC" "$CXX" "$CFLAGS" "$CXXFLAGS" "$LDFLAGS" \
    "$(apt-cache show --no-all-versions libsdl1.2-compat | grep '^Version')" \
    "$(apt-cache showsrc sdl-mixer1.2 libmodplug | grep '^Version')")"
if [ "$(cat "$WORK/.stamp" 2>/dev/null)" = "$STAMP" ] && [ -d "$OUT/libs" ]; then
    exit 0
fi
echo "build-port-libs: building the libraries of the $ARCH package in $WORK"
rm -rf "$WORK" "$OUT/libs" "$OUT/licenses"
mkdir -p "$WORK/src" "$WORK/compat" "$OUT/libs" "$OUT/licenses"
LOG="$WORK/build.log"
run() { "$@" >>"$LOG" 2>&1 || { echo "build-port-libs: failed: $*" >&2; tail -n 40 "$LOG" >&2; exit 1; }; }

cd "$WORK/src"
run apt-get source -q --download-only sdl-mixer1.2 libmodplug
run dpkg-source -x sdl-mixer1.2_*.dsc mixer
run dpkg-source -x libmodplug_*.dsc modplug
# Their configure scripts predate aarch64: the machine's own system names
# come in, as Debian's own builds of them do.
find mixer modplug \( -name config.sub -o -name config.guess \) -exec sh -c \
    'for f; do cp "/usr/share/misc/${f##*/}" "$f"; done' sh {} +
cd "$WORK/compat"
run apt-get download -q libsdl1.2-compat
run dpkg -x libsdl1.2-compat_*.deb .

# SDL_mixer against the sysroot's SDL 1.2 headers (sdl12-compat keeps
# that interface); its tests would run target programs, so they are off.
cd "$WORK/src/mixer"
run ./configure --host="$TRIPLET" --prefix=/usr --disable-static --disable-sdltest \
    --with-sdl-prefix="$SYSROOT/usr" --disable-music-cmd --disable-music-wave \
    --disable-music-mod --disable-music-mod-modplug --disable-music-midi \
    --disable-music-timidity-midi --disable-music-native-midi --disable-music-fluidsynth-midi \
    --disable-music-ogg --disable-music-flac --disable-music-mp3 --disable-music-mp3-mad-gpl
run make -j4
cp -L build/.libs/libSDL_mixer-1.2.so.0 "$OUT/libs/"

# libmodplug compiled by its own build, then linked again with the static
# C++ runtime: libtool would link the shared one.
cd "$WORK/src/modplug"
run ./configure --host="$TRIPLET" --prefix=/usr --disable-static
run make -j4
# shellcheck disable=SC2086
run $CXX -shared -o "$OUT/libs/libmodplug.so.1" -Wl,-soname,libmodplug.so.1 src/.libs/*.o \
    $LDFLAGS -static-libstdc++ -lm

cp -L "$WORK/compat/usr/lib/$TRIPLET/sdl12-compat/libSDL-1.2.so.0" "$OUT/libs/"
for lib in "$OUT"/libs/*; do "$TRIPLET-strip" --strip-unneeded "$lib"; done

# Licences: sdl12-compat and the SDL 1.2 headers the game is compiled
# against, SDL_mixer, libmodplug, and zlib, which the game takes in.
cp "$WORK/compat/usr/share/doc/libsdl1.2-compat/copyright" "$OUT/licenses/sdl12-compat.txt"
cp "$SYSROOT/usr/share/doc/libsdl1.2debian/copyright" "$OUT/licenses/SDL-1.2.txt"
cp "$WORK/src/mixer/COPYING" "$OUT/licenses/SDL_mixer.txt"
cp "$WORK/src/modplug/COPYING" "$OUT/licenses/libmodplug.txt"
cp "$SYSROOT/usr/share/doc/zlib1g/copyright" "$OUT/licenses/zlib.txt"
printf '%s\n' "$STAMP" > "$WORK/.stamp"
