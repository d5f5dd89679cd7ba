# PAGE=Quolm.1 IMPORTS=imports.txt cmake -P page-imports.cmake
#
# Fails unless the manual page names each function that Quolm.exe imports,
# as IMPORTS (platform/windows/imports.txt) lists them, and __wgetmainargs,
# which it looks up: the page says what the exe takes from the system, and
# the exe check holds the list.
cmake_minimum_required(VERSION 3.25)
file(STRINGS $ENV{IMPORTS} imports REGEX "^[^#]")
file(STRINGS $ENV{PAGE} named REGEX "^\\.Fn ")
set(faults "")
set(functions __wgetmainargs)
foreach(line IN LISTS imports)
    if(line MATCHES "^[^ ]+ +([^ ]+)")
        list(APPEND functions ${CMAKE_MATCH_1})
    endif()
endforeach()
foreach(function IN LISTS functions)
    if(NOT ".Fn ${function}" IN_LIST named AND NOT ".Fn ${function} ," IN_LIST named
       AND NOT ".Fn ${function} ;" IN_LIST named AND NOT ".Fn ${function} ." IN_LIST named)
        string(APPEND faults "\n  ${function} is not named")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "$ENV{PAGE}:${faults}")
endif()
