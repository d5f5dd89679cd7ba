# Linux on 64-bit MIPS, little-endian.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(QUOLM_TRIPLET mips64el-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
