# Linux on 64-bit ARM, cross-built with Debian's aarch64 compilers.  Quolm
# links musl from musl-dev:arm64; the tests run under qemu's user-mode
# emulator, and start the programs they test under it too.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QUOLM_QEMU qemu-aarch64-static)
if(QUOLM_QEMU)
    # -L: where the dynamically linked test programs find their loader.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUOLM_QEMU} -L /usr/aarch64-linux-gnu)
endif()
