# Linux on 64-bit POWER, little-endian.
set(QUOLM_TRIPLET powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(QUOLM_QEMU_NAME ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
