# READELF=readelf STRIP=strip PROGRAM=Quolm [BUILD_ID=ON]
# [MUSL=ON MAP=Quolm.map [LIMIT=bytes]] cmake -P layout.cmake
#
# Checks the Linux program's layout as linked: its code and constants in one
# segment and its data in another, no segment for the code alone, no
# .comment, and a GNU build-id note where BUILD_ID (QUOLM_BUILD_ID) asks for
# one, and none where it does not.  With MUSL, also what musl's start-up makes possible: no RELRO,
# no unwind tables from the program's own objects (its link map says), and,
# where LIMIT is given, at most LIMIT bytes once stripped.
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS READELF STRIP PROGRAM BUILD_ID MUSL MAP LIMIT)
    set(${input} "$ENV{${input}}")
endforeach()
set(ENV{LC_ALL} C)
include(${CMAKE_CURRENT_LIST_DIR}/link-map.cmake)

function(listing option out)
    execute_process(COMMAND ${READELF} ${option} ${PROGRAM} OUTPUT_VARIABLE text RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${READELF} ${option} failed on ${PROGRAM}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(faults "")
listing(-lW segments)
string(REGEX MATCHALL "\n +LOAD +[^\n]+" loads "${segments}")
list(LENGTH loads count)
set(code 0)
foreach(load IN LISTS loads)
    if(load MATCHES " R?W?E +0x")
        math(EXPR code "${code} + 1")
    endif()
endforeach()
if(NOT count EQUAL 2 OR NOT code EQUAL 1)
    string(APPEND faults "\n  ${count} loaded segments, ${code} of them code: not one for code and constants and one for data")
endif()

listing(-SW sections)
if(sections MATCHES "\\] \\.comment ")
    string(APPEND faults "\n  a .comment section, the compilers' version strings")
endif()

listing(-nW notes)
if(BUILD_ID AND NOT notes MATCHES "NT_GNU_BUILD_ID")
    string(APPEND faults "\n  no GNU build-id note, which QUOLM_BUILD_ID asks for")
elseif(NOT BUILD_ID AND notes MATCHES "NT_GNU_BUILD_ID")
    string(APPEND faults "\n  a GNU build-id note, which QUOLM_BUILD_ID is off for")
endif()

if(MUSL)
    if(segments MATCHES "GNU_RELRO")
        string(APPEND faults "\n  a RELRO segment, which musl's static start-up never applies")
    endif()
    # The link map's unwind tables from the program's own objects: none.
    # They are .eh_frame, or on 32-bit ARM .ARM.exidx, whose input sections
    # take a function's name, and with it a line of their own before the
    # address and size.  (What the compiler's own start-up files bring is
    # theirs.)
    quolm_map_sections(${MAP} inputs)
    foreach(line IN LISTS inputs)
        if(line MATCHES "^ (\\.eh_frame|\\.ARM\\.exidx[^ ]*) +0x[0-9a-f]+ +0x0*[1-9a-f][0-9a-f]* +([^ ]*CMakeFiles/.*)$")
            string(APPEND faults "\n  unwind tables from ${CMAKE_MATCH_2}")
        endif()
    endforeach()
    # A name of this run's own: another check may strip the same file at once.
    string(RANDOM LENGTH 8 run)
    set(stripped ${PROGRAM}.layout-check-${run})
    execute_process(COMMAND ${STRIP} -o ${stripped} ${PROGRAM} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${STRIP} failed on ${PROGRAM}")
    endif()
    file(SIZE ${stripped} size)
    file(REMOVE ${stripped})
    if(LIMIT AND size GREATER LIMIT)
        string(APPEND faults "\n  ${size} bytes stripped, over the limit of ${LIMIT}")
    endif()
endif()

if(faults)
    message(FATAL_ERROR "${PROGRAM}:${faults}")
endif()
