# The toolchain of a cross build, for the row of project/targets that
# QUOLM_TARGET names (its preset sets it): Debian's compilers for the row's
# GNU triplet, and its system and processor as CMake names them.
include(${CMAKE_CURRENT_LIST_DIR}/../project/info.cmake)
quolm_read_targets()
if(NOT QUOLM_TARGET IN_LIST QUOLM_TARGETS)
    message(FATAL_ERROR "QUOLM_TARGET is \"${QUOLM_TARGET}\", which is no row of project/targets: one of ${QUOLM_TARGETS}")
endif()
# The checks that CMake compiles for itself read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUOLM_TARGET)
set(_quolm_triplet ${QUOLM_TARGET_${QUOLM_TARGET}_triplet})
set(CMAKE_SYSTEM_NAME ${QUOLM_TARGET_${QUOLM_TARGET}_system})
set(CMAKE_SYSTEM_PROCESSOR ${QUOLM_TARGET_${QUOLM_TARGET}_processor})

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # mingw-w64's POSIX thread model: GoogleTest needs std::mutex, which the
    # win32 one lacks.  Linked statically, nothing of winpthread shows as a DLL.
    set(CMAKE_C_COMPILER ${_quolm_triplet}-gcc-posix)
    set(CMAKE_CXX_COMPILER ${_quolm_triplet}-g++-posix)
    set(CMAKE_RC_COMPILER ${_quolm_triplet}-windres)
else()
    set(CMAKE_C_COMPILER ${_quolm_triplet}-gcc)
    set(CMAKE_CXX_COMPILER ${_quolm_triplet}-g++)
endif()
# Debian's compilers for x86 start from the i686: the row's oldest
# processor, where it is the i486, is GCC's -march for every object.
if(QUOLM_TARGET_${QUOLM_TARGET}_oldest STREQUAL "486")
    set(CMAKE_C_FLAGS_INIT -march=i486)
    set(CMAKE_CXX_FLAGS_INIT -march=i486)
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${_quolm_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
