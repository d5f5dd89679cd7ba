# README=bench/README.md [TABLE=targets] cmake -P bench-readme.cmake
#
# The bench's README gives a full run's figures, pasted from bench/run:
# its size target for each Linux program that it measures is that
# program's row's bytes, as bench/run takes it, so that a changed row shows
# as a stale README here.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../project/info.cmake)
quolm_read_targets(TABLE "$ENV{TABLE}")
file(READ $ENV{README} text)
set(faults "")
foreach(section IN ITEMS "x86_64=default" "i386=linux-i386")
    string(REPLACE "=" ";" section ${section})
    list(GET section 0 machine)
    list(GET section 1 preset)
    if(NOT text MATCHES "\n### Linux on ${machine}[^\n]*\n(([^#\n][^\n]*)?\n)*")
        string(APPEND faults "\n  no section for Linux on ${machine}")
        continue()
    endif()
    set(figures "${CMAKE_MATCH_0}")
    if(NOT figures MATCHES "\n\\| bytes, stripped \\|[^\n]*\\| ≤ ([0-9,]+) \\| [^|\n]* \\|\n")
        string(APPEND faults "\n  Linux on ${machine}: no size target")
        continue()
    endif()
    string(REPLACE "," "" limit "${CMAKE_MATCH_1}")
    if(NOT limit EQUAL QUOLM_TARGET_${preset}_bytes)
        string(APPEND faults "\n  Linux on ${machine}: its size target is ${limit}, ${preset}'s row's ${QUOLM_TARGET_${preset}_bytes}")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "$ENV{README}: the figures are not a run of this tree's bench:${faults}")
endif()
