# The common half of the ARM toolchain files (armhf.cmake, arm64.cmake set
# G3_ARCH, G3_TRIPLET and G3_QEMU, then include this): Debian's cross
# compiler, the target's libraries from the sysroot that
# scripts/make-sysroot.sh unpacks into build-cross/sysroot-ARCH (or
# $G3_SYSROOT), and qemu with that sysroot to run target programs in tests.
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
# The compiler keeps its own C library and libstdc++; headers and libraries
# of everything else come from the sysroot only, never from this machine.
set(CMAKE_SYSROOT "${G3_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${G3_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_LIBRARY_ARCHITECTURE ${G3_TRIPLET})
# The libraries the game's libraries need in turn are found at link time here.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,-rpath-link,${G3_SYSROOT}/lib/${G3_TRIPLET}:${G3_SYSROOT}/usr/lib/${G3_TRIPLET}")

set(ENV{PKG_CONFIG_LIBDIR} "${G3_SYSROOT}/usr/lib/${G3_TRIPLET}/pkgconfig:${G3_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${G3_SYSROOT}")
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_CROSSCOMPILING_EMULATOR ${G3_QEMU} -L ${G3_SYSROOT})
