# cmake -DOUT=dir -P check-targets.cmake
#
# Checks what must agree with packaging/targets: CMakePresets.json is what
# write-presets.cmake writes from it, each row's toolchain file is there
# (the host's, default, has none), and the list of where Quolm runs in
# BUILDING.md names each row's preset.
cmake_minimum_required(VERSION 3.25)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(faults "")

execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${OUT}/CMakePresets.json -P ${CMAKE_CURRENT_LIST_DIR}/write-presets.cmake
    COMMAND_ERROR_IS_FATAL ANY)
file(READ ${OUT}/CMakePresets.json written)
file(READ ${top}/CMakePresets.json committed)
if(NOT written STREQUAL committed)
    string(APPEND faults "\n  CMakePresets.json is not what packaging/targets gives: cmake -P cmake/scripts/write-presets.cmake")
endif()

file(READ ${top}/BUILDING.md readme)
# That section alone: from its heading to the next.
string(FIND "${readme}" "\n## Where it runs" start)
string(SUBSTRING "${readme}" ${start} -1 section)
string(SUBSTRING "${section}" 1 -1 section)
string(FIND "${section}" "\n## " end)
if(end GREATER -1)
    string(SUBSTRING "${section}" 0 ${end} section)
endif()
file(STRINGS ${top}/packaging/targets rows REGEX "^[^#]")
foreach(row IN LISTS rows)
    string(REGEX REPLACE " +" ";" names "${row}")
    list(GET names 0 preset)
    list(GET names 2 triplet)
    if(NOT preset STREQUAL "default" AND NOT EXISTS ${top}/cmake/toolchains/${triplet}.cmake)
        string(APPEND faults "\n  ${preset}: no cmake/toolchains/${triplet}.cmake")
    endif()
    string(FIND "${section}" "`${preset}`" at)
    if(at EQUAL -1)
        string(APPEND faults "\n  ${preset}: not in the list of where Quolm runs in BUILDING.md")
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "packaging/targets:${faults}")
endif()
