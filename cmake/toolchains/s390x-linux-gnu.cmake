# Linux on IBM Z, big-endian.
set(QUOLM_TRIPLET s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(QUOLM_QEMU_NAME s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
