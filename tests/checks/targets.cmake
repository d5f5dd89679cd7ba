# TABLE=targets PRESETS=CMakePresets.json BUILDING=BUILDING.md
# WORK=dir [PROJECT=folder] cmake -P targets.cmake
#
# What must agree with the table of targets, TABLE: PRESETS is what
# project/presets.cmake writes from it; BUILDING's list of where Quolm runs
# names each row's preset; and each 32-bit x86 row names the
# i486 as its oldest processor, which the README promises and the i486
# checks and the toolchain take from there.  And that its one reader,
# project/info.cmake, reads the columns by their names: with them in the
# reverse order (WORK/reversed), it gives the same variables to CMake, the
# same answers to project/info, and the same presets.  PROJECT holds the
# reader and presets.cmake (project/, unless a fault gives another).
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS TABLE PRESETS BUILDING WORK PROJECT)
    set(${input} "$ENV{${input}}")
endforeach()
set(project ${CMAKE_CURRENT_LIST_DIR}/../../project)
if(PROJECT)
    set(project ${PROJECT})
endif()
set(faults "")

execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${WORK}/CMakePresets.json -DTABLE=${TABLE}
        -P ${project}/presets.cmake
    COMMAND_ERROR_IS_FATAL ANY)
file(READ ${WORK}/CMakePresets.json written)
file(READ ${PRESETS} committed)
if(NOT written STREQUAL committed)
    string(APPEND faults "\n  ${PRESETS} is not what the table gives: cmake -P project/presets.cmake")
endif()

# BUILDING's section on where Quolm runs alone: from its heading to the next.
file(READ ${BUILDING} building)
string(FIND "${building}" "\n## Where it runs" start)
string(SUBSTRING "${building}" ${start} -1 section)
string(SUBSTRING "${section}" 1 -1 section)
string(FIND "${section}" "\n## " end)
if(end GREATER -1)
    string(SUBSTRING "${section}" 0 ${end} section)
endif()
include(${project}/info.cmake)
quolm_read_targets(TABLE ${TABLE})
foreach(preset IN LISTS QUOLM_TARGETS)
    if(QUOLM_TARGET_${preset}_triplet MATCHES "^i[3-6]86-" AND NOT QUOLM_TARGET_${preset}_oldest STREQUAL "486")
        string(APPEND faults "\n  ${preset}: a 32-bit x86 target whose oldest processor is not the 486")
    endif()
    string(FIND "${section}" "`${preset}`" at)
    if(at EQUAL -1)
        string(APPEND faults "\n  ${preset}: not in the list of where Quolm runs in ${BUILDING}")
    endif()
endforeach()

# The table with its columns in the reverse order.
execute_process(COMMAND ${CMAKE_COMMAND} -DIN=${TABLE} -DOUT=${WORK}/reversed
        -P ${CMAKE_CURRENT_LIST_DIR}/../reverse-columns.cmake
    COMMAND_ERROR_IS_FATAL ANY)
# What CMake gets of each table.
function(variables table out)
    quolm_read_targets(TABLE ${table})
    list(SORT QUOLM_TARGET_COLUMNS)
    set(text "")
    foreach(preset IN LISTS QUOLM_TARGETS)
        foreach(column IN LISTS QUOLM_TARGET_COLUMNS)
            string(APPEND text "${preset} ${column}=${QUOLM_TARGET_${preset}_${column}}\n")
        endforeach()
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
# And what project/info answers of each.
function(answers table out)
    execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${table} "-DQUERY=json" -P ${project}/info.cmake
        OUTPUT_VARIABLE json COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${table} "-DQUERY=targets ${QUOLM_TARGET_COLUMNS}"
            -P ${project}/info.cmake
        OUTPUT_VARIABLE rows COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${json}${rows}" PARENT_SCOPE)
endfunction()
string(REPLACE ";" " " QUOLM_TARGET_COLUMNS "${QUOLM_TARGET_COLUMNS}")
variables(${TABLE} before)
variables(${WORK}/reversed after)
if(NOT before STREQUAL after)
    string(APPEND faults "\n  project/info.cmake gives CMake other values from the columns in another order")
endif()
answers(${TABLE} before)
answers(${WORK}/reversed after)
if(NOT before STREQUAL after)
    string(APPEND faults "\n  project/info answers otherwise from the columns in another order")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${WORK}/CMakePresets-reversed.json -DTABLE=${WORK}/reversed
        -P ${project}/presets.cmake
    COMMAND_ERROR_IS_FATAL ANY)
file(READ ${WORK}/CMakePresets-reversed.json reversed_presets)
if(NOT reversed_presets STREQUAL written)
    string(APPEND faults "\n  project/presets.cmake writes other presets from the columns in another order")
endif()

if(faults)
    message(FATAL_ERROR "${TABLE}:${faults}")
endif()
