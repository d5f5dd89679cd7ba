# Windows on x86-64: PE32+ console programs.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(QUOLM_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
