# Linux on 32-bit ARM with software floating point, from the ARMv5.
set(CMAKE_SYSTEM_PROCESSOR armv5tel)
set(QUOLM_TRIPLET arm-linux-gnueabi)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
