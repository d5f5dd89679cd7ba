# cmake -DOUT=dir [-DTABLE=targets] [-DCHANGELOG=changelog] -P check-targets.cmake
#
# Checks what must agree with packaging/targets (or TABLE, as a fixture
# gives another): CMakePresets.json is what write-presets.cmake writes from
# it, each row's toolchain file is there (the host's, default, has none),
# the list of where Quolm runs in BUILDING.md names each row's preset, the
# newest entry of packaging/changelog (or CHANGELOG) names each Linux row's
# architecture as Debian names it, and each 32-bit x86 row names the i486
# as its oldest processor, which the README promises and the i486 checks
# take from there.  And that every reader of the table
# reads its columns by name: with the columns in the reverse order (OUT/
# targets), CMake's reader gives every value as before, write-presets.cmake
# the same presets, and the readers of bash (packaging/targets.bash) and
# of Python (bench/run) the same rows.
cmake_minimum_required(VERSION 3.25)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(faults "")
if(NOT TABLE)
    set(TABLE ${top}/packaging/targets)
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${OUT}/CMakePresets.json -DTABLE=${TABLE}
        -P ${CMAKE_CURRENT_LIST_DIR}/write-presets.cmake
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
# The changelog's newest entry: up to its trailer.
if(NOT CHANGELOG)
    set(CHANGELOG ${top}/packaging/changelog)
endif()
file(READ ${CHANGELOG} changelog)
string(FIND "${changelog}" "\n -- " end)
string(SUBSTRING "${changelog}" 0 ${end} newest)
string(REGEX REPLACE "[ \n(),]+" ";" newest_words "${newest}")
list(APPEND CMAKE_MODULE_PATH ${top}/cmake/modules)
include(targets)
quolm_read_targets(TABLE ${TABLE})
foreach(preset IN LISTS QUOLM_TARGETS)
    set(triplet ${QUOLM_TARGET_${preset}_triplet})
    if(triplet MATCHES "^i[3-6]86-" AND NOT QUOLM_TARGET_${preset}_oldest STREQUAL "486")
        string(APPEND faults "\n  ${preset}: a 32-bit x86 target whose oldest processor is not the 486")
    endif()
    if(NOT preset STREQUAL "default" AND NOT EXISTS ${top}/cmake/toolchains/${triplet}.cmake)
        string(APPEND faults "\n  ${preset}: no cmake/toolchains/${triplet}.cmake")
    endif()
    string(FIND "${section}" "`${preset}`" at)
    if(at EQUAL -1)
        string(APPEND faults "\n  ${preset}: not in the list of where Quolm runs in BUILDING.md")
    endif()
    if(QUOLM_TARGET_${preset}_system STREQUAL "Linux" AND NOT QUOLM_TARGET_${preset}_deb IN_LIST newest_words)
        string(APPEND faults "\n  ${preset}: ${QUOLM_TARGET_${preset}_deb} is not in the newest entry of ${CHANGELOG}")
    endif()
endforeach()

# The table with its columns in the reverse order.
file(STRINGS ${TABLE} lines)
set(reordered "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^#" AND NOT line STREQUAL "")
        string(REGEX REPLACE "  +" ";" fields "${line}")
        list(REVERSE fields)
        list(JOIN fields "  " line)
    endif()
    string(APPEND reordered "${line}\n")
endforeach()
file(WRITE ${OUT}/targets "${reordered}")

set(before "")
foreach(preset IN LISTS QUOLM_TARGETS)
    foreach(column IN LISTS QUOLM_TARGET_COLUMNS)
        string(APPEND before "${preset} ${column}=${QUOLM_TARGET_${preset}_${column}}\n")
    endforeach()
endforeach()
set(columns ${QUOLM_TARGET_COLUMNS})
quolm_read_targets(TABLE ${OUT}/targets)
set(after "")
foreach(preset IN LISTS QUOLM_TARGETS)
    foreach(column IN LISTS columns)
        string(APPEND after "${preset} ${column}=${QUOLM_TARGET_${preset}_${column}}\n")
    endforeach()
endforeach()
if(NOT before STREQUAL after)
    string(APPEND faults "\n  cmake/modules/targets.cmake reads the columns in another order differently")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${OUT}/CMakePresets-reordered.json -DTABLE=${OUT}/targets
        -P ${CMAKE_CURRENT_LIST_DIR}/write-presets.cmake
    COMMAND_ERROR_IS_FATAL ANY)
file(READ ${OUT}/CMakePresets-reordered.json reordered_presets)
if(NOT reordered_presets STREQUAL committed)
    string(APPEND faults "\n  write-presets.cmake writes other presets from the columns in another order")
endif()

list(JOIN columns " " names)
foreach(table IN ITEMS ${TABLE} ${OUT}/targets)
    execute_process(COMMAND env TARGETS=${table} bash -c "source \"$0\" && targets ${names}" ${top}/packaging/targets.bash
        OUTPUT_VARIABLE bash_rows RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR bash_rows STREQUAL "")
        string(APPEND faults "\n  packaging/targets.bash cannot read ${table}")
    endif()
    list(APPEND bash_readings "${bash_rows}")
    execute_process(COMMAND python3 -c "import pathlib, runpy, sys
rows = runpy.run_path(sys.argv[1], run_name='check')['targets'](pathlib.Path(sys.argv[2]))
for row in rows:
    print('\\t'.join(row[name] for name in sys.argv[3:]))" ${top}/bench/run ${table} ${columns}
        OUTPUT_VARIABLE python_rows RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT python_rows STREQUAL bash_rows)
        string(APPEND faults "\n  bench/run reads ${table} otherwise than packaging/targets.bash")
    endif()
endforeach()
list(GET bash_readings 0 first)
list(GET bash_readings 1 second)
if(NOT first STREQUAL second)
    string(APPEND faults "\n  packaging/targets.bash reads the columns in another order differently")
endif()

if(faults)
    message(FATAL_ERROR "${TABLE}:${faults}")
endif()
