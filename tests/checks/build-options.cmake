# SOURCE=folder WORK=folder [OPTIONS="-Dx=y ..."] cmake -P build-options.cmake
#
# What a build of SOURCE promises of its options: configured plainly, with
# no build type and no preset, as IDEs and distributions' tools do, it is a
# Release build, optimised, of a static program (QUOLM_STATIC); and with
# QUOLM_WERROR, a source that warns in any class of the build's warnings
# fails it (the targets fixture_warns_CLASS, which nothing else builds:
# -Wall, -Wextra, -Wconversion and -Wpedantic), as it does with QUOLM_STRICT
# (in a dynamic build, which needs no musl).  OPTIONS are the plain
# configure's besides.
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS SOURCE WORK OPTIONS)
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
file(STRINGS ${tree}/CMakeCache.txt static REGEX "^QUOLM_STATIC:")
if(NOT static MATCHES "=ON$")
    string(APPEND faults "\n  a plain configure does not link Quolm statically: ${static}")
endif()
foreach(class IN ITEMS all extra conversion pedantic)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${tree} --target fixture_warns_${class}
        RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(status EQUAL 0)
        string(APPEND faults "\n  with QUOLM_WERROR, a source that warns under -W${class} builds")
    endif()
endforeach()
set(strict ${WORK}/strict)
file(REMOVE_RECURSE ${strict})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${strict} -DQUOLM_STRICT=ON -DQUOLM_STATIC=OFF -DBUILD_TESTING=ON
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "A configure with QUOLM_STRICT fails:\n${said}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${strict} --target fixture_warns_all
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(status EQUAL 0)
    string(APPEND faults "\n  with QUOLM_STRICT, a source that warns under -Wall builds")
endif()
if(faults)
    message(FATAL_ERROR "The build's options do not hold:${faults}")
endif()
