# What every POSIX system's tests have: the POSIX child, signals, starved
# surroundings, and the POSIX Sleep under stand-ins for its calls.  Included
# by the system's own tests.cmake.

target_sources(quolm_child PRIVATE child_posix.cpp)
target_compile_definitions(quolm_child PRIVATE QUOLM_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")

quolm_test(signals_test)
quolm_test(surroundings_test)

# Built plainly, without the sanitizers, so that it can be preloaded into
# any program, and the dynamic program that shows it running.
add_library(leave_mark MODULE leave_mark.cpp)
target_link_libraries(leave_mark PRIVATE quolm_warnings)
add_executable(dynamic_program dynamic_program.cpp)
target_link_libraries(dynamic_program PRIVATE quolm_warnings)
add_dependencies(surroundings_test leave_mark dynamic_program)
target_compile_definitions(surroundings_test PRIVATE
    LEAVE_MARK="$<TARGET_FILE:leave_mark>"
    QUOLM_LIBC="${QUOLM_LIBC}")

# The program's own sources, Sleep.cpp included, with stand-ins for the
# calls that Sleep makes (stand_ins.c), linked as Quolm is: a name, then the
# stand-ins it is built with.
set(stand_ins
    "clock_watched QUOLM_CLOCK_WATCHED"
    "clock_fails QUOLM_CLOCK_FAILS"
    "waits_cut_short QUOLM_WAIT_CUT_SHORT"
    "clock_fails_waits_cut_short QUOLM_CLOCK_FAILS QUOLM_WAIT_CUT_SHORT"
    "wait_refused QUOLM_WAIT_REFUSED")
set(stand_in_programs "")
foreach(row IN LISTS stand_ins)
    separate_arguments(row UNIX_COMMAND "${row}")
    list(POP_FRONT row name)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/Quolm/Quolm.cpp stand_ins.c)
    target_compile_definitions(${name} PRIVATE ${row})
    target_link_libraries(${name} PRIVATE quolm_sleep quolm_runtime quolm_test_options)
    list(APPEND stand_in_programs ${name})
endforeach()
quolm_test(stand_ins_test)
add_dependencies(stand_ins_test ${stand_in_programs})
