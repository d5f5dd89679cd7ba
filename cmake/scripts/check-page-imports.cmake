# cmake -DPAGE=Quolm.1 -P check-page-imports.cmake
#
# Fails unless the manual page names each function that Quolm.exe imports,
# as exe-imports.txt lists them, and __wgetmainargs, which it looks up: the
# page says what the exe takes from the system, and the exe check holds the
# list.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/exe-imports.txt imports REGEX "^[^#]")
file(STRINGS ${PAGE} named REGEX "^\\.Fn ")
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
    message(FATAL_ERROR "${PAGE}:${faults}")
endif()
