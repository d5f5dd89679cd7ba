# Linux on 32-bit MIPS, little-endian.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(QUOLM_TRIPLET mipsel-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
