# README=README.txt NAMES="name..." WINE=wine BIN=folder WORK=folder
# cmake -P readme-examples.cmake
#
# The files of the release that the zip's README.txt names are those of
# NAMES, as the release names them.  Then runs the cmd examples of the zip's README.txt, the indented lines under
# "In a batch file, or at cmd's prompt:", as a batch file under Wine's cmd,
# with the folder of Quolm.exe on PATH, as a reader who has followed the
# README runs them: they must end with status 0, write nothing, and take at
# least the longest pause that they ask for, less a timer tick.
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS README NAMES WINE BIN WORK)
    set(${input} "$ENV{${input}}")
endforeach()
file(MAKE_DIRECTORY ${WORK})
file(READ ${README} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE " " ";" NAMES "${NAMES}")
string(REGEX MATCHALL "quolm-[^ \n,;()]*\\.(zip|msi)" named "${text}")
list(REMOVE_DUPLICATES named)
list(REMOVE_ITEM named ${NAMES})
if(named)
    message(FATAL_ERROR "${README} names ${named}, which the release does not hold: it holds ${NAMES}")
endif()
if(NOT text MATCHES "In a batch file, or at cmd's prompt:\n\n((    [^\n]+\n)+)")
    message(FATAL_ERROR "${README}: no cmd examples under \"In a batch file, or at cmd's prompt:\"")
endif()
string(REGEX REPLACE "(^|\n)    " "\\1" examples "${CMAKE_MATCH_1}")
set(longest 0)
string(REGEX MATCHALL "Quolm [0-9]+" pauses "${examples}")
foreach(pause IN LISTS pauses)
    string(REGEX REPLACE "Quolm " "" ms "${pause}")
    if(ms GREATER longest)
        set(longest ${ms})
    endif()
endforeach()

# The folder as a path from the current one, which cmd knows in Unicode: a
# batch file is read in the console's code page, where a letter outside
# ASCII in the build's path would not survive.
file(RELATIVE_PATH folder ${WORK} ${BIN})
string(REPLACE "/" "\\" folder "${folder}")
string(REPLACE "\n" "\r\n" examples "${examples}")
file(WRITE ${WORK}/readme-examples.bat "@echo off\r\nset PATH=%CD%\\${folder};%PATH%\r\n${examples}")
string(TIMESTAMP start "%s%f")
# (A Quolm.exe that never returned ends here, with what it started.)
execute_process(COMMAND timeout -k 5 60 ${WINE} cmd /c readme-examples.bat
    WORKING_DIRECTORY ${WORK} INPUT_FILE /dev/null
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
string(TIMESTAMP end "%s%f")
math(EXPR took "(${end} - ${start}) / 1000")
string(STRIP "${out}${errors}" written)
set(faults "")
if(NOT status EQUAL 0)
    string(APPEND faults "\n  they end with status ${status}")
endif()
if(NOT written STREQUAL "")
    string(APPEND faults "\n  they write: ${written}")
endif()
math(EXPR least "${longest} - 16")
if(took LESS least)
    string(APPEND faults "\n  they took ${took} ms, under the ${longest} ms that they ask for")
endif()
if(faults)
    message(FATAL_ERROR "${README}: its cmd examples, run as written:${faults}")
endif()
message(STATUS "${README}: its cmd examples ran as written, in ${took} ms")
