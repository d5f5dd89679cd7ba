# The one place that chooses the platform, included by the top CMakeLists.
#
# This build's row of project/targets, found by system and processor,
# gives QUOLM_TARGET_PRESET, _TRIPLET, _DEB and the rest, one for each column,
# its name in capitals, unset where it is '-' (a build for a processor with
# no row still builds, and its packages get CPack's own names).  Then the system's own folder, platform/SYSTEM/,
# holds what the program is built from there: its platform.cmake says how
# the program is linked and started (the interfaces below), and defines
# quolm_platform_program(target), what the system's build does to the
# linked program.  Its packages are packaging/'s, its tests tests/', each in
# a block of the system's own.
# The interfaces that the shipped program links:
#   quolm_sleep     where Sleep comes from;
#   quolm_runtime   the C runtime that the program starts and ends with;
#   quolm_identity  what the program tells the system of itself.

quolm_read_targets()
foreach(preset IN LISTS QUOLM_TARGETS)
    if(QUOLM_TARGET_${preset}_system STREQUAL CMAKE_SYSTEM_NAME
       AND QUOLM_TARGET_${preset}_processor STREQUAL CMAKE_SYSTEM_PROCESSOR)
        foreach(column IN LISTS QUOLM_TARGET_COLUMNS)
            string(TOUPPER ${column} field)
            if(NOT QUOLM_TARGET_${preset}_${column} STREQUAL "-")
                set(QUOLM_TARGET_${field} "${QUOLM_TARGET_${preset}_${column}}")
            endif()
        endforeach()
        break()
    endif()
endforeach()
if(NOT QUOLM_TARGET_PRESET)
    message(STATUS "${CMAKE_SYSTEM_NAME} on ${CMAKE_SYSTEM_PROCESSOR} is not a target that ships (project/targets)")
endif()

string(TOLOWER "${CMAKE_SYSTEM_NAME}" system)
set(QUOLM_PLATFORM ${CMAKE_CURRENT_LIST_DIR}/${system})
if(NOT EXISTS ${QUOLM_PLATFORM}/platform.cmake)
    message(FATAL_ERROR "Quolm has no port to ${CMAKE_SYSTEM_NAME}: it would be the folder platform/${system}/, "
                        "as platform/linux/ is Linux's")
endif()

add_library(quolm_sleep INTERFACE)
# Sleep.h, the one that states Sleep's contract, on every system.
target_include_directories(quolm_sleep INTERFACE ${CMAKE_CURRENT_LIST_DIR})
add_library(quolm_runtime INTERFACE)
add_library(quolm_identity INTERFACE)
include(${QUOLM_PLATFORM}/platform.cmake)

# quolm_check_link(target) fails the build of a program whose link took
# anything of the C++ runtime, or of a start-up that ours replaces
# (tests/checks/link-map.cmake, on the link's map): the platform names the
# archives that the link may take members from (QUOLM_ARCHIVES) and, where
# it matters, the sections that no input may bring
# (QUOLM_FORBIDDEN_SECTIONS).  QUOLM_LINK_CHECK is what the check is given
# besides the map, for the tests that run it on links made to fail it; it
# is empty for a dynamic build, which takes no archive members to check.
get_target_property(archives quolm_runtime QUOLM_ARCHIVES)
get_target_property(sections quolm_runtime QUOLM_FORBIDDEN_SECTIONS)
set(QUOLM_LINK_CHECK "")
if(archives)
    # With MinGW, CMake hands the linker a target's own objects as an archive.
    set(QUOLM_LINK_CHECK "ALLOWED=CMakeFiles/[^/]+\\.dir/objects\\.a$|${archives}")
    if(sections)
        list(APPEND QUOLM_LINK_CHECK "FORBIDDEN_SECTIONS=${sections}")
    endif()
endif()
function(quolm_check_link target)
    if(QUOLM_LINK_CHECK)
        set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
        target_link_options(${target} PRIVATE -Wl,-Map=${map})
        # ld writes the map's headings in the builder's language; the check
        # reads them in English.
        set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;LC_ALL=C")
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E env MAP=${map} ${QUOLM_LINK_CHECK}
                    ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/tests/checks/link-map.cmake
            VERBATIM)
    endif()
endfunction()
