# NM=nm OBJECTS="a.o|b.o" cmake -P sanitized.cmake
#
# What QUOLM_SANITIZE promises of the program: its own objects built with
# AddressSanitizer and UndefinedBehaviorSanitizer, each calling into its
# runtime (__asan_*, __ubsan_*) as the compiler instruments them.  Linked
# with the runtimes but built without them, the program runs and passes
# every test, catching nothing.
cmake_minimum_required(VERSION 3.25)
set(ENV{LC_ALL} C)
string(REPLACE "|" ";" objects "$ENV{OBJECTS}")
set(undefined "")
foreach(object IN LISTS objects)
    execute_process(COMMAND $ENV{NM} -u ${object} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "$ENV{NM} -u failed on ${object}")
    endif()
    string(APPEND undefined "${listing}")
endforeach()
set(faults "")
foreach(sanitizer IN ITEMS asan ubsan)
    if(NOT undefined MATCHES "(^|\n) *U +__${sanitizer}_")
        string(APPEND faults "\n  none refers to __${sanitizer}_: not built with that sanitizer")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "The program's objects, $ENV{OBJECTS}:${faults}")
endif()
