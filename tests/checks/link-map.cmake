# MAP=prog.map ALLOWED=regex [FORBIDDEN_SECTIONS=regex] cmake -P link-map.cmake
#
# Fails the build unless every archive member that the link took came from
# an archive that ALLOWED matches (the C runtime: never the C++ one, nor a
# start-up that the program replaces), and, if FORBIDDEN_SECTIONS is given,
# no input file put a non-empty section of those names into the program.
# Included by layout.cmake for quolm_map_sections().
cmake_minimum_required(VERSION 3.25)

# quolm_map_sections(MAP OUT): OUT gets each input section that GNU ld's
# map MAP lists, a line each, " name address size file": ld puts a long
# name on a line of its own, and the rest on the next.
function(quolm_map_sections map out)
    file(STRINGS ${map} lines)
    set(sections "")
    set(section "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^ ([^ *]+)$")
            set(section "${CMAKE_MATCH_1}")
            continue()
        endif()
        if(section AND line MATCHES "^ +0x")
            set(line " ${section}${line}")
        endif()
        set(section "")
        if(line MATCHES "^ [^ ]+ +0x[0-9a-f]+ +0x[0-9a-f]+ ")
            list(APPEND sections "${line}")
        endif()
    endforeach()
    set(${out} "${sections}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    set(MAP "$ENV{MAP}")
    set(bad "")
    # GNU ld lists the members first, each as "archive(member)" at the start
    # of a line, and then says why on the next line.
    file(STRINGS ${MAP} lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "^Archive member included")
            continue()
        elseif(line MATCHES "^(Memory Configuration|Discarded input sections|Merging program properties)")
            break()
        elseif(line MATCHES "^([^ (][^(]*)\\(([^)]*)\\)")
            set(archive "${CMAKE_MATCH_1}")
            set(member "${CMAKE_MATCH_2}")
            if(NOT archive MATCHES "$ENV{ALLOWED}")
                string(APPEND bad "\n  ${archive}(${member})")
            endif()
        endif()
    endforeach()
    if(DEFINED ENV{FORBIDDEN_SECTIONS})
        quolm_map_sections(${MAP} sections)
        foreach(line IN LISTS sections)
            if(line MATCHES "^ ($ENV{FORBIDDEN_SECTIONS}) +0x[0-9a-f]+ +0x0*[1-9a-f][0-9a-f]* ")
                string(APPEND bad "\n ${line}")
            endif()
        endforeach()
    endif()
    if(bad)
        message(FATAL_ERROR "${MAP}: the link took what the program must not hold:${bad}")
    endif()
endif()
