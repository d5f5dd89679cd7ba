# Linux on 32-bit ARM with hardware floating point (ARMv7).
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(QUOLM_TRIPLET arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
