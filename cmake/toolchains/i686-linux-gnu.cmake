# Linux on 32-bit x86, from the i486.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QUOLM_TRIPLET i686-linux-gnu)
set(CMAKE_C_FLAGS_INIT -march=i486)
set(CMAKE_CXX_FLAGS_INIT -march=i486)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
