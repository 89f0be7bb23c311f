# Toolchain for 64-bit ARM handhelds (Debian arm64: AArch64).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(G3_ARCH arm64)
set(G3_TRIPLET aarch64-linux-gnu)
set(G3_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
