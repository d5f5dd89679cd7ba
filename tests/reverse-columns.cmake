# cmake -DIN=targets -DOUT=file -P reverse-columns.cmake
#
# Writes the table of targets IN to OUT with its columns in the reverse
# order, comments as they are: what is read by its columns' names reads the
# same from it (the targets test, and the release that CI builds from
# it).
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${IN} lines)
set(reversed "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^#" AND NOT line STREQUAL "")
        string(REGEX REPLACE "  +" ";" fields "${line}")
        list(REVERSE fields)
        list(JOIN fields "  " line)
    endif()
    string(APPEND reversed "${line}\n")
endforeach()
file(WRITE ${OUT} "${reversed}")
