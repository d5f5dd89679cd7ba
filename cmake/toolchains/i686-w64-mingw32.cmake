# Windows on 32-bit x86: PE32 console programs for Intel 80386.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(QUOLM_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
