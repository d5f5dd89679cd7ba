# NM=nm OBJECTS="a.o|b.o" cmake -P references.cmake
#
# Fails unless the program's own objects refer to nothing that reads the
# environment: no getenv or its kin, no environ, none of Windows' functions
# for environment variables, by any of their decorated or imported names.
# The C library's start-up may hold the environment; Quolm's code never
# looks at it.
cmake_minimum_required(VERSION 3.25)
set(NM "$ENV{NM}")
set(ENV{LC_ALL} C)
string(REPLACE "|" ";" objects "$ENV{OBJECTS}")
set(reads "(secure_)?getenv(_s)?|wgetenv(_s)?|w?dupenv_s|w?environ|p__w?environ|w?initenv"
          "|GetEnvironment(Variable|Strings)[AW]?|ExpandEnvironmentStrings[AW]?")
string(JOIN "" reads ${reads})
set(faults "")
set(references 0)
foreach(object IN LISTS objects)
    execute_process(COMMAND ${NM} -u ${object} OUTPUT_VARIABLE undefined RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${NM} -u failed on ${object}")
    endif()
    string(REPLACE "\n" ";" undefined "${undefined}")
    foreach(line IN LISTS undefined)
        # "                 U getenv", with an underscore or __imp_ in front
        # and @bytes behind on 32-bit Windows.
        if(NOT line MATCHES "^ *U +([^ ]+)$")
            continue()
        endif()
        set(symbol ${CMAKE_MATCH_1})
        math(EXPR references "${references} + 1")
        if(symbol MATCHES "^(__imp_)?_*(${reads})(@[0-9]+)?$")
            string(APPEND faults "\n  ${object} refers to ${symbol}")
        endif()
    endforeach()
endforeach()
if(references EQUAL 0)
    string(APPEND faults "\n  no reference found: nm's listing was not understood")
endif()
if(faults)
    message(FATAL_ERROR "Quolm's own code reads the environment:${faults}")
endif()
