# The one place that chooses the platform, included by the top CMakeLists.
#
# This build's row of packaging/targets, found by system and processor,
# gives QUOLM_TARGET_PRESET, _TRIPLET, _DEB, _RPM, _ARCHIVE, _EMULATOR, _OLDEST
# and _FILE (a build for a processor with no row still builds, and its
# packages get CPack's own names).  Then the system's own folder,
# platform/SYSTEM/, holds all that is the system's:
#   platform.cmake   how the program is linked and started (the interfaces
#                    below), the emulator that runs it here, and the
#                    function quolm_platform_program(target);
#   packaging.cmake  the packages that it ships in, read by packaging.cmake;
#   tests.cmake      what runs the tests there, and the tests of its own.
# The interfaces that the shipped program links:
#   quolm_sleep     where Sleep comes from;
#   quolm_runtime   the C runtime that the program starts and ends with;
#   quolm_identity  what the program tells the system of itself.

file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/targets rows REGEX "^[^#]")
foreach(row IN LISTS rows)
    # Nine names, then what `file` says, which has spaces.
    string(REGEX REPLACE " +" ";" names "${row}")
    list(SUBLIST names 9 -1 file)
    list(JOIN file " " file)
    list(GET names 1 system)
    list(GET names 5 processor)
    if(system STREQUAL CMAKE_SYSTEM_NAME AND processor STREQUAL CMAKE_SYSTEM_PROCESSOR)
        foreach(field IN ITEMS PRESET - TRIPLET DEB RPM - ARCHIVE EMULATOR OLDEST)
            list(POP_FRONT names value)
            if(NOT field STREQUAL "-" AND NOT value STREQUAL "-")
                set(QUOLM_TARGET_${field} ${value})
            endif()
        endforeach()
        set(QUOLM_TARGET_FILE "${file}")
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
# members to check.
function(quolm_check_link target)
    get_target_property(archives quolm_runtime QUOLM_ARCHIVES)
    get_target_property(sections quolm_runtime QUOLM_FORBIDDEN_SECTIONS)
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
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_COMMAND} ${check} -P ${QUOLM_SCRIPTS}/check-link-map.cmake
            VERBATIM)
    endif()
endfunction()
