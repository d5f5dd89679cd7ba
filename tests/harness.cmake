# What the program's tests are built from: GoogleTest, the probe of the
# reading, the child library that starts and judges a run, the programs that
# some tests start beside Quolm, and quolm_test(); Windows' half of it is
# windows.cmake's.  Sets QUOLM_GTEST where GoogleTest is there to build them.

if(CMAKE_CROSSCOMPILING)
    # GoogleTest built for the target, from the sources that Debian's
    # googletest package ships, so that nothing is downloaded.
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${QUOLM_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
    set(GTest_FOUND TRUE)
else()
    find_package(GTest)
endif()
set(QUOLM_GTEST ${GTest_FOUND})
if(NOT QUOLM_GTEST)
    message(WARNING "GoogleTest not found (Debian: libgtest-dev): Quolm builds, its tests do not")
    return()
endif()
include(GoogleTest)

# What every test program is built with.
add_library(quolm_test_options INTERFACE)
target_link_libraries(quolm_test_options INTERFACE quolm_options quolm_emulator)

# The program's own source with a Sleep that prints what it is given,
# linked as Quolm is (its start-up, its C library), so that the argument
# reaches it as it reaches Quolm.
add_executable(reading_probe ${PROJECT_SOURCE_DIR}/Quolm/Quolm.cpp recording_sleep.cpp)
target_include_directories(reading_probe PRIVATE ${PROJECT_SOURCE_DIR}/platform)
target_compile_definitions(reading_probe PRIVATE QUOLM_OWN_SLEEP)
target_link_libraries(reading_probe PRIVATE quolm_runtime quolm_test_options)
quolm_check_link(reading_probe)

# Starting, waiting for and judging a child (child.cpp), from the
# primitives that the system's child_*.cpp gives.
add_library(quolm_child STATIC child.cpp)
target_include_directories(quolm_child PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quolm_child PUBLIC GTest::gtest_main quolm_test_options)
if(QUOLM_SANITIZE)
    target_compile_definitions(quolm_child PRIVATE QUOLM_SANITIZED)
endif()
if(QUOLM_PROGRAM)
    target_compile_definitions(quolm_child PRIVATE QUOLM_INSTALLED="${QUOLM_PROGRAM}")
endif()

if(UNIX)
    target_sources(quolm_child PRIVATE child_posix.cpp)
    target_compile_definitions(quolm_child PRIVATE QUOLM_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    # Built plainly, without the sanitizers, so that it can be preloaded into
    # any program, and the dynamic program that shows it running.
    add_library(leave_mark MODULE leave_mark.cpp)
    target_link_libraries(leave_mark PRIVATE quolm_warnings)
    add_executable(dynamic_program dynamic_program.cpp)
    target_link_libraries(dynamic_program PRIVATE quolm_warnings)
    # The program's own sources, Sleep.cpp included, with stand-ins for the
    # waits that Sleep makes (stand_ins.c), linked as Quolm is.
    add_executable(quolm_with_stand_ins ${PROJECT_SOURCE_DIR}/Quolm/Quolm.cpp stand_ins.c)
    target_link_libraries(quolm_with_stand_ins PRIVATE quolm_sleep quolm_runtime quolm_test_options)
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_program(QUOLM_STRACE strace DOC "strace, for the system-call test (Debian: strace)")
    # Runs a program as the first process of a new PID namespace.
    add_executable(first_process first_process.c)
    target_link_libraries(first_process PRIVATE quolm_test_options)
    # The program's own sources, linked as Quolm is, taking itself for the
    # first process wherever it runs (first_process_stand_in.c).
    add_executable(quolm_as_first ${PROJECT_SOURCE_DIR}/Quolm/Quolm.cpp first_process_stand_in.c)
    target_link_libraries(quolm_as_first PRIVATE quolm_sleep quolm_runtime quolm_test_options)
    # Runs the real program with its waits answered by a seccomp filter.
    # Plain and static, as the program that it becomes: it makes no wait of
    # its own for strace to count among Quolm's.
    add_executable(seccomp_answers seccomp_answers.c)
    target_link_libraries(seccomp_answers PRIVATE quolm_warnings)
    target_link_options(seccomp_answers PRIVATE -static)
endif()

# quolm_test(NAME [NEEDS target...] [DEFINES definition...]): the GoogleTest
# program NAME.cpp, each of whose tests, and each row of a parameterised
# one, becomes a test of its own, listed by the program itself when ctest
# starts: one that skips is reported as skipped, and the rest as they went.
# Each run has a limit of its own, tens of seconds (child.h), so that a
# Quolm that never returned fails its test there; ctest's is for a test
# whose every run hangs, and holds a whole test on two cores at three times
# their load.  Where the system
# needs an environment of its own (QUOLM_TEST_ENVIRONMENT) the tests get
# it, listing included.  NEEDS names the programs that it starts besides
# Quolm and the reading probe.
set(QUOLM_TEST_LIMIT 120)
function(quolm_test name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "" "NEEDS;DEFINES")
    add_executable(${name} ${name}.cpp child.h expect.h)
    target_link_libraries(${name} PRIVATE quolm_child)
    add_dependencies(${name} Quolm reading_probe ${test_NEEDS})
    if(test_DEFINES)
        target_compile_definitions(${name} PRIVATE ${test_DEFINES})
    endif()
    set(properties SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" TIMEOUT ${QUOLM_TEST_LIMIT})
    if(QUOLM_TEST_ENVIRONMENT)
        set_target_properties(${name} PROPERTIES
            CROSSCOMPILING_EMULATOR "env;${QUOLM_TEST_ENVIRONMENT};${CMAKE_CROSSCOMPILING_EMULATOR}")
        list(APPEND properties FIXTURES_REQUIRED ${QUOLM_TEST_FIXTURE})
    endif()
    # Each row keeps the name that its test gives it.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300 NO_PRETTY_VALUES
        PROPERTIES ${properties})
endfunction()
