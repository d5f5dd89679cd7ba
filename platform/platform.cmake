# The one place that chooses the platform, included by the top CMakeLists.
#
# This build's row of packaging/targets, found by system and processor,
# gives QUOLM_TARGET_PRESET, _TRIPLET, _DEB, _RPM, _ARCHIVE, _EMULATOR, _OLDEST,
# _BYTES and _FILE, each from the column of that name, unset where it is '-' (a
# build for a processor with no row still builds, and its packages get
# CPack's own names).  Then the system's own folder, platform/SYSTEM/,
# holds what the program is built from there: its platform.cmake says how
# the program is linked and started (the interfaces below), and defines
# quolm_platform_program(target), what the system's build does to the
# linked program.  Its packages are packaging/'s, its tests tests/', each in
# a block of the system's own.
# The interfaces that the shipped program links:
#   quolm_sleep     where Sleep comes from;
#   quolm_runtime   the C runtime that the program starts and ends with;
#   quolm_identity  what the program tells the system of itself.

include(targets)
quolm_read_targets()
foreach(preset IN LISTS QUOLM_TARGETS)
    if(QUOLM_TARGET_${preset}_system STREQUAL CMAKE_SYSTEM_NAME
       AND QUOLM_TARGET_${preset}_processor STREQUAL CMAKE_SYSTEM_PROCESSOR)
        foreach(column IN ITEMS preset triplet deb rpm archive emulator oldest bytes file)
            string(TOUPPER ${column} field)
            if(NOT QUOLM_TARGET_${preset}_${column} STREQUAL "-")
                set(QUOLM_TARGET_${field} "${QUOLM_TARGET_${preset}_${column}}")
            endif()
        endforeach()
        break()
    endif()
endforeach()
if(NOT QUOLM_TARGET_PRESET)
    message(STATUS "${CMAKE_SYSTEM_NAME} on ${CMAKE_SYSTEM_PROCESSOR} is not a target that ships (packaging/targets)")
endif()

string(TOLOWER "${CMAKE_SYSTEM_NAME}" system)
set(QUOLM_PLATFORM ${CMAKE_CURRENT_LIST_DIR}/${system})
if(NOT EXISTS ${QUOLM_PLATFORM}/platform.cmake)
    message(FATAL_ERROR "Quolm has no port to ${CMAKE_SYSTEM_NAME}: it would be the folder platform/${system}/, "
                        "as platform/linux/ is Linux's")
endif()

add_library(quolm_sleep INTERFACE)
add_library(quolm_runtime INTERFACE)
add_library(quolm_identity INTERFACE)
include(${QUOLM_PLATFORM}/platform.cmake)

# quolm_check_link(target) fails the build of a program whose link took
# anything of the C++ runtime, or of a start-up that ours replaces: the
# platform names the archives that the link may take members from
# (QUOLM_ARCHIVES) and, where it matters, the sections that no input may
# bring (QUOLM_FORBIDDEN_SECTIONS).  A dynamic build takes no archive
# members to check.  quolm_link_check(target out) has the target's link
# write its map and gives the command that checks it, or nothing, which
# the tests also run on a link made to fail it.
function(quolm_link_check target out)
    get_target_property(archives quolm_runtime QUOLM_ARCHIVES)
    get_target_property(sections quolm_runtime QUOLM_FORBIDDEN_SECTIONS)
    set(${out} "" PARENT_SCOPE)
    if(archives)
        set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
        target_link_options(${target} PRIVATE -Wl,-Map=${map})
        # ld writes the map's headings in the builder's language; the check
        # reads them in English.
        set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;LC_ALL=C")
        # With MinGW, CMake hands the linker the target's own objects as an archive.
        set(check -DMAP=${map} "-DALLOWED=CMakeFiles/${target}\\.dir/objects\\.a$|${archives}")
        if(sections)
            list(APPEND check -DFORBIDDEN_SECTIONS=${sections})
        endif()
        set(${out} ${CMAKE_COMMAND} ${check} -P ${QUOLM_SCRIPTS}/check-link-map.cmake PARENT_SCOPE)
    endif()
endfunction()
function(quolm_check_link target)
    quolm_link_check(${target} check)
    if(check)
        add_custom_command(TARGET ${target} POST_BUILD COMMAND ${check} VERBATIM)
    endif()
endfunction()
