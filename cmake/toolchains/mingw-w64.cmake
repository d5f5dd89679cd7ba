# Cross-building for Windows with Debian's mingw-w64 compilers, for the
# triplet that the calling toolchain file sets (QUOLM_TRIPLET).
set(CMAKE_SYSTEM_NAME Windows)

# The POSIX thread model: GoogleTest needs std::mutex, which the win32 one
# lacks.  Linked statically, nothing of winpthread shows as a DLL.
set(CMAKE_C_COMPILER ${QUOLM_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUOLM_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUOLM_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUOLM_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
