# cmake -DMAP=prog.map -DALLOWED=regex [-DFORBIDDEN_SECTIONS=regex] -P check-link-map.cmake
#
# Fails the build unless every archive member that the link took came from
# an archive that ALLOWED matches (the C runtime: never the C++ one, nor a
# start-up that the program replaces), and, if FORBIDDEN_SECTIONS is given,
# no input file put a non-empty section of those names into the program.
file(STRINGS ${MAP} lines)
set(members TRUE)
set(section "")
set(bad "")
foreach(line IN LISTS lines)
    # GNU ld lists the members first, each as "archive(member)" at the start
    # of a line, and then says why on the next line.
    if(line MATCHES "^Archive member included")
        continue()
    elseif(members AND line MATCHES "^([^ (][^(]*)\\(([^)]*)\\)")
        set(archive "${CMAKE_MATCH_1}")
        set(member "${CMAKE_MATCH_2}")
        if(NOT archive MATCHES "${ALLOWED}")
            string(APPEND bad "\n  ${archive}(${member})")
        endif()
    elseif(line MATCHES "^(Memory Configuration|Discarded input sections|Merging program properties)")
        set(members FALSE)
    elseif(DEFINED FORBIDDEN_SECTIONS)
        # An input section: " name address size file", or its name alone on
        # one line and the rest on the next when the name is long.
        if(line MATCHES "^ ([^ *]+)$")
            set(section "${CMAKE_MATCH_1}")
            continue()
        endif()
        if(section AND line MATCHES "^ +0x")
            set(line " ${section}${line}")
        endif()
        set(section "")
        if(line MATCHES "^ (${FORBIDDEN_SECTIONS}) +0x[0-9a-f]+ +0x0*[1-9a-f][0-9a-f]* ")
            string(APPEND bad "\n ${line}")
        endif()
    endif()
endforeach()
if(bad)
    message(FATAL_ERROR "${MAP}: the link took what the program must not hold:${bad}")
endif()
