# The common half of the ARM toolchain files (armhf.cmake, arm64.cmake set
# G3_ARCH, G3_TRIPLET and G3_QEMU, then include this): Debian's cross
# compiler against the Debian bullseye sysroot that scripts/make-sysroot.sh
# unpacks into build-cross/sysroot-ARCH (or $G3_SYSROOT), and qemu with
# that sysroot to run target programs in tests.
set(CMAKE_SYSTEM_NAME Linux)
get_filename_component(G3_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build-cross/sysroot-${G3_ARCH}" ABSOLUTE)
if(DEFINED ENV{G3_SYSROOT})
  set(G3_SYSROOT "$ENV{G3_SYSROOT}")
endif()
if(NOT EXISTS "${G3_SYSROOT}/usr/include/SDL/SDL.h")
  message(FATAL_ERROR "no sysroot in ${G3_SYSROOT}: run scripts/make-sysroot.sh ${G3_ARCH}")
endif()

set(CMAKE_C_COMPILER ${G3_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${G3_TRIPLET}-g++)
set(CMAKE_SYSROOT "${G3_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${G3_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE ${G3_TRIPLET})

# The cross compiler searches its own C library (a newer glibc than the
# sysroot's) before any --sysroot, so every header and library folder is
# named here: its C++ headers and its own, then the sysroot's, nothing of
# its own C library. G3_TARGET_CFLAGS and G3_TARGET_LDFLAGS also build the
# port's libraries (cmake/handheld.cmake).
execute_process(COMMAND ${G3_TRIPLET}-gcc -dumpversion OUTPUT_VARIABLE G3_GCC_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
set(G3_GCC_DIR /usr/lib/gcc-cross/${G3_TRIPLET}/${G3_GCC_VERSION})
set(G3_CXX_DIR /usr/${G3_TRIPLET}/include/c++/${G3_GCC_VERSION})
set(G3_TARGET_CFLAGS "-nostdinc -isystem ${G3_GCC_DIR}/include -isystem ${G3_SYSROOT}/usr/include/${G3_TRIPLET} -isystem ${G3_SYSROOT}/usr/include")
# Off_t, stat and the file calls 64 bits wide on a 32-bit target too: a big
# file or a 64-bit inode number must not make stat() fail.
if(G3_ARCH STREQUAL "armhf")
  string(APPEND G3_TARGET_CFLAGS " -D_FILE_OFFSET_BITS=64")
endif()
set(G3_TARGET_CXXFLAGS "-nostdinc -isystem ${G3_CXX_DIR} -isystem ${G3_CXX_DIR}/${G3_TRIPLET} -isystem ${G3_CXX_DIR}/backward ${G3_TARGET_CFLAGS}")
set(G3_TARGET_LIBDIRS "${G3_SYSROOT}/usr/lib/${G3_TRIPLET}" "${G3_SYSROOT}/lib/${G3_TRIPLET}")
set(G3_TARGET_LDFLAGS "")
foreach(d ${G3_TARGET_LIBDIRS})
  string(APPEND G3_TARGET_LDFLAGS " -B${d} -L${d} -Wl,-rpath-link,${d}")
endforeach()
set(CMAKE_C_FLAGS_INIT "${G3_TARGET_CFLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${G3_TARGET_CXXFLAGS}")
# A firmware carries an older C++ runtime than this compiler's, or none:
# every program takes its own. Before glibc 2.34 the thread calls that
# runtime uses live in libpthread. The unwinder stays glibc's companion
# libgcc_s: this compiler's static one asks arm64's glibc for 2.35.
set(CMAKE_EXE_LINKER_FLAGS_INIT "${G3_TARGET_LDFLAGS} -static-libstdc++ -pthread")
# Nor does every firmware carry zlib: the game takes it in.
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${G3_TARGET_LDFLAGS}")

set(ENV{PKG_CONFIG_LIBDIR} "${G3_SYSROOT}/usr/lib/${G3_TRIPLET}/pkgconfig:${G3_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${G3_SYSROOT}")
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_CROSSCOMPILING_EMULATOR ${G3_QEMU} -L ${G3_SYSROOT})
