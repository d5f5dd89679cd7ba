# cmake -DEXE=Quolm.exe -DOBJDUMP=objdump [-DSTRIP=strip] [-DI486=ON] -P check-exe.cmake
#
# Checks a Quolm.exe as it ships: a console program that imports nothing but
# what imports.txt allows.  With I486, also what makes the 32-bit build run
# on every x86 Windows: Windows 4.0 (NT 4.0, 98) in its header and no
# instruction past the i486 anywhere in its code.  With STRIP, checks a
# stripped copy of EXE, as the zip holds it.

cmake_minimum_required(VERSION 3.25)
set(ENV{LC_ALL} C)  # objdump's headings in English, whoever builds
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/check-i486.cmake)

if(STRIP)
    set(stripped ${EXE}.check.exe)
    execute_process(COMMAND ${STRIP} -o ${stripped} ${EXE} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${STRIP} failed on ${EXE}")
    endif()
    set(EXE ${stripped})
endif()

set(faults "")

execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE header RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p failed on ${EXE}")
endif()

if(NOT header MATCHES "\nSubsystem[ \t]+00000003")
    string(APPEND faults "\n  not a console program")
endif()
if(I486)
    foreach(field MajorOSystemVersion MinorOSystemVersion MajorSubsystemVersion MinorSubsystemVersion)
        if(field MATCHES "^Major")
            set(want 4)
        else()
            set(want 0)
        endif()
        if(NOT header MATCHES "\n${field}[ \t]+${want}\n")
            string(APPEND faults "\n  ${field} is not ${want}")
        endif()
    endforeach()
endif()

# The import tables: "DLL Name: X" and then a line for each function.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/imports.txt allowlist REGEX "^[^#]")
set(allowed "")
foreach(line IN LISTS allowlist)
    if(line MATCHES "^([^ ]+) +([^ ]+)")
        string(TOLOWER "${CMAKE_MATCH_1}" dll)
        list(APPEND allowed "${dll} ${CMAKE_MATCH_2}")
    endif()
endforeach()
string(REPLACE "\n" ";" header_lines "${header}")
set(dll "")
set(imports 0)
foreach(line IN LISTS header_lines)
    if(line MATCHES "DLL Name: (.+)$")
        string(TOLOWER "${CMAKE_MATCH_1}" dll)
    elseif(dll AND line MATCHES "^\t[0-9a-f]+\t +[0-9]+ +([A-Za-z_][A-Za-z0-9_@]*)$")
        math(EXPR imports "${imports} + 1")
        if(NOT "${dll} ${CMAKE_MATCH_1}" IN_LIST allowed)
            string(APPEND faults "\n  imports ${dll} ${CMAKE_MATCH_1}, which imports.txt does not allow")
        endif()
    elseif(line MATCHES "^$|^The Function Table|^There is")
        set(dll "")
    endif()
endforeach()
if(imports EQUAL 0)
    string(APPEND faults "\n  no import found: objdump's listing was not understood")
endif()

if(I486)
    quolm_past_i486(${OBJDUMP} ${EXE} found)
    string(APPEND faults "${found}")
endif()

if(STRIP)
    file(REMOVE ${EXE})
endif()
if(faults)
    message(FATAL_ERROR "${EXE}:${faults}")
endif()
