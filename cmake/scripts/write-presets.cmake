# cmake [-DOUT=file] [-DTABLE=targets] -P cmake/scripts/write-presets.cmake
#
# Writes CMakePresets.json (or OUT) from packaging/targets: for each target,
# a configure preset with its toolchain file (the host's, default, has
# none), and the build, test and workflow presets of the same name, which
# CMake's preset format needs for a workflow; for each that qemu runs, a
# test preset NAME-native too.  The presets that are not
# targets (base, wine, clang, sanitize, fuzz) are cmake/presets.json's,
# which it includes.  The targets_table test checks that the file is what
# this writes.
cmake_minimum_required(VERSION 3.25)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
if(NOT OUT)
    set(OUT ${top}/CMakePresets.json)
endif()

list(APPEND CMAKE_MODULE_PATH ${top}/cmake/modules)
include(targets)
if(TABLE)
    quolm_read_targets(TABLE ${TABLE})
else()
    quolm_read_targets()
endif()
set(configure "")
set(build "")
set(test "")
set(workflow "")
foreach(preset IN LISTS QUOLM_TARGETS)
    foreach(column IN ITEMS system triplet processor emulator)
        set(${column} ${QUOLM_TARGET_${preset}_${column}})
    endforeach()
    set(inherits base)
    set(where "natively")
    if(emulator STREQUAL "wine")
        set(inherits wine)
        set(where "under Wine")
    elseif(NOT emulator STREQUAL "-")
        set(where "under ${emulator}")
    endif()
    string(APPEND configure ",
        {
            \"name\": \"${preset}\",
            \"displayName\": \"${system} on ${processor}, tested ${where}\",
            \"inherits\": \"${inherits}\"")
    if(NOT preset STREQUAL "default")
        string(APPEND configure ",
            \"toolchainFile\": \"\${sourceDir}/cmake/toolchains/${triplet}.cmake\"")
    endif()
    string(APPEND configure "
        }")
    string(APPEND build ",
        {
            \"name\": \"${preset}\",
            \"configurePreset\": \"${preset}\"
        }")
    string(APPEND test ",
        {
            \"name\": \"${preset}\",
            \"configurePreset\": \"${preset}\",
            \"inherits\": \"base\"
        }")
    if(emulator MATCHES "^qemu-")
        # The same tests on this machine's own kernel, where it runs the
        # target's programs (platform/linux/run-target.sh); skipped elsewhere.
        string(APPEND test ",
        {
            \"name\": \"${preset}-native\",
            \"configurePreset\": \"${preset}\",
            \"inherits\": \"base\",
            \"environment\": {\"QUOLM_NATIVE\": \"1\"}
        }")
    endif()
    string(APPEND workflow ",
        {
            \"name\": \"${preset}\",
            \"steps\": [
                {\"type\": \"configure\", \"name\": \"${preset}\"},
                {\"type\": \"build\", \"name\": \"${preset}\"},
                {\"type\": \"test\", \"name\": \"${preset}\"}
            ]
        }")
endforeach()
foreach(kind configure build test workflow)
    string(SUBSTRING "${${kind}}" 1 -1 ${kind})
endforeach()

file(WRITE ${OUT} "{
    \"version\": 6,
    \"cmakeMinimumRequired\": {\"major\": 3, \"minor\": 25, \"patch\": 0},
    \"include\": [\"cmake/presets.json\"],
    \"configurePresets\": [${configure}
    ],
    \"buildPresets\": [${build}
    ],
    \"testPresets\": [${test}
    ],
    \"workflowPresets\": [${workflow}
    ]
}
")
