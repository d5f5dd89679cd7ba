# Windows on 32-bit x86, from the i486: PE32 console programs.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(QUOLM_TRIPLET i686-w64-mingw32)
set(CMAKE_C_FLAGS_INIT -march=i486)
set(CMAKE_CXX_FLAGS_INIT -march=i486)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
