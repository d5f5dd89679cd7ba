# SOURCE=folder WORK=folder [OPTIONS="-Dx=y ..."] [TARGET=name] cmake -P build-options.cmake
#
# What a build of SOURCE promises of its options: configured plainly, with
# no build type and no preset, as IDEs and distributions' tools do, it is a
# Release build, optimised; and with QUOLM_WERROR, a source that warns
# fails it (the target fixture_warns, which nothing else builds).  OPTIONS
# are the configure's besides, and TARGET a target to build, which must
# fail, as a fault gives them.
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS SOURCE WORK OPTIONS TARGET)
    set(${input} "$ENV{${input}}")
endforeach()
separate_arguments(OPTIONS UNIX_COMMAND "${OPTIONS}")
# As a builder who names no build type: CMake would take one from here.
unset(ENV{CMAKE_BUILD_TYPE})
set(faults "")
set(tree ${WORK}/plain)
file(REMOVE_RECURSE ${tree})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${tree} -DQUOLM_WERROR=ON ${OPTIONS}
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "A plain configure fails:\n${said}")
endif()
file(STRINGS ${tree}/CMakeCache.txt type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT type MATCHES "=Release$")
    string(APPEND faults "\n  a plain configure's build type is not Release: ${type}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${tree} --target fixture_warns
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(status EQUAL 0)
    string(APPEND faults "\n  with QUOLM_WERROR, a source that warns builds")
endif()
if(faults)
    message(FATAL_ERROR "The build's options do not hold:${faults}")
endif()
