# Toolchain for 32-bit ARM handhelds (Debian armhf: ARMv7, hard float).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(G3_ARCH armhf)
set(G3_TRIPLET arm-linux-gnueabihf)
set(G3_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
