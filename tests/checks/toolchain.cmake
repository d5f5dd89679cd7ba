# TOOLCHAIN=toolchain.cmake [TABLE=targets] WORK=folder cmake -P toolchain.cmake
#
# TOOLCHAIN, platform/toolchain.cmake, for each cross row of the table (every row but
# the host's, default): it sets the row's system and processor, Debian's
# compilers for its triplet, and the i486 as the processor that every
# object is built for where that is the row's oldest, and nothing where it
# is not; and for a target that is no row, configure fails, saying so.
# TARGET names one target alone, as a fault gives it.
cmake_minimum_required(VERSION 3.25)
set(top ${CMAKE_CURRENT_LIST_DIR}/../..)
include(${top}/project/info.cmake)
quolm_read_targets(TABLE "$ENV{TABLE}")
set(rows ${QUOLM_TARGETS})
list(REMOVE_ITEM rows default)
if(DEFINED ENV{TARGET})
    set(rows $ENV{TARGET})
endif()
set(faults "")
foreach(row IN LISTS rows)
    file(WRITE $ENV{WORK}/probe.cmake "
        cmake_minimum_required(VERSION 3.25)
        set(QUOLM_TARGET [==[${row}]==])
        include([==[$ENV{TOOLCHAIN}]==])
        message(\"\${CMAKE_SYSTEM_NAME}|\${CMAKE_SYSTEM_PROCESSOR}|\${CMAKE_C_COMPILER}|\${CMAKE_CXX_COMPILER}|\${CMAKE_C_FLAGS_INIT}|\${CMAKE_CXX_FLAGS_INIT}\")")
    execute_process(COMMAND ${CMAKE_COMMAND} -P $ENV{WORK}/probe.cmake
        RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
        string(APPEND faults "\n  ${row}: ${said}")
        continue()
    endif()
    string(STRIP "${said}" said)
    set(triplet ${QUOLM_TARGET_${row}_triplet})
    set(posix "")
    if(QUOLM_TARGET_${row}_system STREQUAL "Windows")
        set(posix -posix)
    endif()
    set(march "")
    if(QUOLM_TARGET_${row}_oldest STREQUAL "486")
        set(march -march=i486)
    endif()
    set(expected "${QUOLM_TARGET_${row}_system}|${QUOLM_TARGET_${row}_processor}|${triplet}-gcc${posix}|${triplet}-g++${posix}|${march}|${march}")
    if(NOT said STREQUAL expected)
        string(APPEND faults "\n  ${row}: the toolchain gives ${said}, not its row's ${expected}")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "$ENV{TOOLCHAIN}:${faults}")
endif()
