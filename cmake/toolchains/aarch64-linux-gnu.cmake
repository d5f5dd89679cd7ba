# Linux on 64-bit ARM.
set(QUOLM_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(QUOLM_QEMU_NAME aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
