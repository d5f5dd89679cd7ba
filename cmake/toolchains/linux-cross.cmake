# Linux on another processor, cross-built with Debian's compilers for the
# GNU triplet that the calling toolchain file sets (QUOLM_TRIPLET, with
# CMAKE_SYSTEM_PROCESSOR), and run under qemu's user-mode emulator for it
# (QUOLM_QEMU_NAME).  QUOLM_QEMU_CPU, where set, is the processor model that
# the project's own programs are run on: the test programs, built against
# Debian's C and C++ libraries, need the emulator's default model.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${QUOLM_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUOLM_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${QUOLM_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QUOLM_QEMU qemu-${QUOLM_QEMU_NAME}-static)
if(QUOLM_QEMU)
    # -L: where the dynamically linked test programs find their loader.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUOLM_QEMU} -L /usr/${QUOLM_TRIPLET})
endif()
