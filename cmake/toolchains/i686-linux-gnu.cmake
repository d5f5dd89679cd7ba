# Linux on 32-bit x86, the i486 and later: qemu's 486 model runs the tests.
set(QUOLM_TRIPLET i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUOLM_QEMU_NAME i386)
set(QUOLM_QEMU_CPU 486)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
