# Linux on IBM Z, big-endian.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QUOLM_TRIPLET s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
