# cmake [-DOUT=file] [-DTABLE=targets] -P project/presets.cmake
#
# Writes CMakePresets.json (or OUT) from project/targets: for each target,
# a configure preset (the host's, default, builds with this machine's
# compilers; every other names its row to platform/toolchain.cmake), and
# the build, test and workflow presets of the same name, which CMake's
# preset format needs for a workflow; for each that qemu runs, a test
# preset NAME-native too.  The presets that are not targets (base, wine,
# clang, sanitize, fuzz) are project/presets.json's, which it includes.
# The targets test checks that the file is what this writes.
cmake_minimum_required(VERSION 3.25)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(NOT OUT)
    set(OUT ${top}/CMakePresets.json)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/info.cmake)
quolm_read_targets(TABLE "${TABLE}")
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
            \"toolchainFile\": \"\${sourceDir}/platform/toolchain.cmake\",
            \"cacheVariables\": {\"QUOLM_TARGET\": \"${preset}\"}")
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
        # target's programs (tests/run-target.sh); skipped elsewhere.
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
    \"include\": [\"project/presets.json\"],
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
