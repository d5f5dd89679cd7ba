# Checks as tests, and the faults that each must catch (each check's
# NAME.faults.cmake, beside it).
# Included by the build's tests (tests/checks/CMakeLists.txt) and by the
# release's (tests/release-checks/CMakeLists.txt), each for the checks it can run.
#
# quolm_check(NAME COMMAND command... [INPUTS VAR=value...] [PROPERTIES ...])
#   The check as the test NAME: the command, with each input in its
#   environment, which is where every check reads its inputs from, so that a
#   fault can put a fixture in place of one; and WORK, a folder of its own
#   for what it writes.
#
# quolm_fault(CHECK NAME fixture... SAYS words)
#   CHECK on a fixture made to fail it, as the test CHECK_fixture_NAME: it
#   must fail, and say WORDS (a regular expression, whose spaces match any
#   white space, since CMake folds the lines of a long message).  A check
#   that passed its fixture would pass the fault that it is there to catch;
#   one that failed for another reason would not show that it catches it.
#   A fault of a check that this build does not have is left out.  The
#   fixture is one or more of:
#     SET VAR=value...          inputs of its own (@FIXTURE@ in a value is
#                               the folder that the fixture is made in);
#     EDIT VAR regex replacement
#                               a copy of the file that VAR names, with each
#                               match replaced, which must change it;
#     MAKE VAR=NAME command...  a file or folder NAME made by the command
#                               (a maker of fixtures/, or a tool's own),
#                               for VAR: @OUT@ in it is its path, @IN@ what
#                               VAR was;
#     PROGRAM how...            (the build's) Quolm linked with a fault, for
#                               PROGRAM and MAP (quolm_faulty_program).
#
# quolm_include_faults(FOLDER...)
#   Every fault of every check, from each *.faults.cmake in the folders, in
#   the order of their names: included where the fixtures that they use are
#   made, each project including them all, as a row whose check the project
#   does not have is left out.
set(QUOLM_CHECKS ${CMAKE_CURRENT_LIST_DIR})

function(quolm_check name)
    cmake_parse_arguments(PARSE_ARGV 1 check "" "" "COMMAND;INPUTS;PROPERTIES")
    set(work ${CMAKE_CURRENT_BINARY_DIR}/work/${name})
    file(MAKE_DIRECTORY ${work})
    list(APPEND check_INPUTS WORK=${work})
    set_property(GLOBAL PROPERTY QUOLM_CHECK_${name}_COMMAND ${check_COMMAND})
    set_property(GLOBAL PROPERTY QUOLM_CHECK_${name}_INPUTS ${check_INPUTS})
    set_property(GLOBAL PROPERTY QUOLM_CHECK_${name}_PROPERTIES ${check_PROPERTIES})
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E env ${check_INPUTS} ${check_COMMAND})
    if(check_PROPERTIES)
        set_tests_properties(${name} PROPERTIES ${check_PROPERTIES})
    endif()
endfunction()

function(quolm_fault check name)
    get_property(known GLOBAL PROPERTY QUOLM_CHECK_${check}_COMMAND SET)
    if(NOT known)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 2 fault "" "SAYS" "SET;EDIT;MAKE;PROGRAM")
    if(NOT fault_SAYS)
        message(FATAL_ERROR "The fault ${check} ${name} says no words that the check must fail with")
    endif()
    get_property(command GLOBAL PROPERTY QUOLM_CHECK_${check}_COMMAND)
    get_property(inputs GLOBAL PROPERTY QUOLM_CHECK_${check}_INPUTS)
    get_property(properties GLOBAL PROPERTY QUOLM_CHECK_${check}_PROPERTIES)
    set(test ${check}_fixture_${name})
    set(work ${CMAKE_CURRENT_BINARY_DIR}/work/${test})
    list(APPEND fault_SET WORK=${work})
    if(fault_PROGRAM)
        quolm_faulty_program(fixture_${check}_${name} ${fault_PROGRAM})
        list(APPEND fault_SET PROGRAM=$<TARGET_FILE:fixture_${check}_${name}>
                              MAP=${CMAKE_CURRENT_BINARY_DIR}/fixture_${check}_${name}.map)
    endif()
    # The fault's own inputs in place of the check's.
    foreach(own IN LISTS fault_SET)
        string(REPLACE "@FIXTURE@" "${work}/fixture" own "${own}")
        string(REGEX REPLACE "=.*" "" variable "${own}")
        list(FILTER inputs EXCLUDE REGEX "^${variable}=")
        list(APPEND inputs "${own}")
    endforeach()
    set(runner "")
    if(fault_EDIT)
        list(POP_FRONT fault_EDIT variable regex replacement)
        list(APPEND runner -DEDIT=${variable} -DREGEX=${regex} -DREPLACEMENT=${replacement})
    endif()
    set(maker "")
    if(fault_MAKE)
        list(POP_FRONT fault_MAKE made)
        string(REPLACE "=" ";" made "${made}")
        list(GET made 0 variable)
        list(GET made 1 name)
        list(APPEND runner -DMAKE=${variable} -DNAME=${name})
        set(maker ${fault_MAKE})
    endif()
    string(REPLACE " " "[ \n]+" says "${fault_SAYS}")
    add_test(NAME ${test}
        COMMAND ${CMAKE_COMMAND} -E env ${inputs}
                ${CMAKE_COMMAND} "-DSAYS=${says}" ${runner} -P ${QUOLM_CHECKS}/fault.cmake
                -- ${maker} -- ${command})
    if(properties)
        set_tests_properties(${test} PROPERTIES ${properties})
    endif()
endfunction()

macro(quolm_include_faults)
    foreach(_quolm_folder ${ARGN})
        file(GLOB _quolm_faults ${_quolm_folder}/*.faults.cmake)
        list(SORT _quolm_faults)
        foreach(_quolm_fault_file IN LISTS _quolm_faults)
            include(${_quolm_fault_file})
        endforeach()
    endforeach()
endmacro()

# The readers (project/info.cmake) refuse what they cannot read whole,
# naming the file and the line: each a fault in a row other than the first.
# quolm_reader_refusal(CHECK VAR NAME LINE REPLACEMENT SAYS): the file that
# VAR names with each line that starts with LINE (a regular expression)
# replaced by REPLACEMENT (\\2 is the line; or, after sed:, sed's, & the
# line); the check must fail saying SAYS after the file's name and the
# number of the first such line.
function(quolm_reader_refusal check variable name line replacement says)
    set(files TABLE=project/targets FACTS=project/facts CHANGELOG=project/changelog)
    list(FILTER files INCLUDE REGEX "^${variable}=")
    if(NOT files)
        message(FATAL_ERROR "quolm_reader_refusal ${name}: ${variable} is none of the readers' files")
    endif()
    string(REGEX REPLACE "^[A-Z]+=" "" file "${files}")
    file(READ ${top}/${file} text)
    string(REGEX MATCH "(^|\n)${line}" found "${text}")
    if(NOT found)
        message(FATAL_ERROR "quolm_reader_refusal ${name}: no line ${line} in ${file}")
    endif()
    string(FIND "${text}" "${found}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX REPLACE "[^\n]" "" ends "${before}${found}")
    string(LENGTH "${ends}" number)
    math(EXPR number "${number} + 1")
    get_filename_component(base ${file} NAME)
    if(replacement MATCHES "^sed:(.*)")
        # By sed (& is the line), for what no argument of CMake's carries:
        # a carriage return, a ';' (\\x3b).
        quolm_fault(${check} ${name}
            MAKE ${variable}=${base} sed -n -e "s/^${line}.*$/${CMAKE_MATCH_1}/" -e "w @OUT@" @IN@
            SAYS "${base}:${number}: ${says}")
        return()
    endif()
    # The line's end kept, which a value ending in a space would lose.
    quolm_fault(${check} ${name}
        EDIT ${variable} "(^|\n)(${line}[^\n]*)\n" "\\1${replacement}\n"
        SAYS "${base}:${number}: ${says}")
endfunction()
