# PROGRAM=Quolm.exe OBJDUMP=objdump VERSION=X.Y.Z IMPORTS=imports.txt
# [WINDRES=windres] [STRIP=strip] [I486=ON] [LIMIT=bytes] cmake -P exe.cmake
#
# Checks a Quolm.exe as it ships: a console program that imports exactly
# what IMPORTS (platform/windows/imports.txt) lists, each function, and no
# other, with its version resource as Explorer reads it, each value the
# fact's (windres reads it: WINDRES, or the objdump's windres beside it).  With I486, also what makes the 32-bit build run on every x86
# Windows, Windows 4.0 (NT 4.0, 98) in its header and no instruction past
# the i486 anywhere in its code, and no .eh_frame, which nothing in it
# needs.  With STRIP, checks PROGRAM as linked, which has no time stamp, and
# then a stripped copy of it, as the zip holds it.  With LIMIT, the file as
# it ships takes at most LIMIT bytes.

cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS PROGRAM OBJDUMP VERSION IMPORTS WINDRES STRIP I486 LIMIT)
    set(${input} "$ENV{${input}}")
endforeach()
if(NOT WINDRES)
    string(REGEX REPLACE "objdump$" "windres" WINDRES "${OBJDUMP}")
endif()
set(ENV{LC_ALL} C)  # objdump's headings in English, whoever builds
include(${CMAKE_CURRENT_LIST_DIR}/i486.cmake)

set(faults "")

# Four little-endian bytes of the file, as a number.
function(dword offset out)
    file(READ ${PROGRAM} hex OFFSET ${offset} LIMIT 4 HEX)
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" hex "${hex}")
    math(EXPR value "0x${hex}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

if(STRIP)
    # The PE header's TimeDateStamp, 8 bytes into the header that the
    # 32-bit word at 0x3C points to.
    dword(60 header)
    math(EXPR stamp_at "${header} + 8")
    dword(${stamp_at} stamp)
    if(NOT stamp EQUAL 0)
        string(APPEND faults "\n  as linked, it has a time stamp (${stamp})")
    endif()

    # A name of this run's own: another check may strip the same file at once.
    string(RANDOM LENGTH 8 run)
    set(stripped ${PROGRAM}.check-${run}.exe)
    execute_process(COMMAND ${STRIP} -o ${stripped} ${PROGRAM} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${STRIP} failed on ${PROGRAM}")
    endif()
    set(PROGRAM ${stripped})
endif()

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE header RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p failed on ${PROGRAM}")
endif()

file(SIZE ${PROGRAM} size)
if(LIMIT AND size GREATER LIMIT)
    string(APPEND faults "\n  ${size} bytes as shipped, over the limit of ${LIMIT}")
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
file(STRINGS ${IMPORTS} allowlist REGEX "^[^#]")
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
set(seen "")
foreach(line IN LISTS header_lines)
    if(line MATCHES "DLL Name: (.+)$")
        string(TOLOWER "${CMAKE_MATCH_1}" dll)
    elseif(dll AND line MATCHES "^\t[0-9a-f]+\t +[0-9]+ +([A-Za-z_][A-Za-z0-9_@]*)$")
        math(EXPR imports "${imports} + 1")
        list(APPEND seen "${dll} ${CMAKE_MATCH_1}")
        if(NOT "${dll} ${CMAKE_MATCH_1}" IN_LIST allowed)
            string(APPEND faults "\n  imports ${dll} ${CMAKE_MATCH_1}, which the list does not allow")
        endif()
    elseif(line MATCHES "^$|^The Function Table|^There is")
        set(dll "")
    endif()
endforeach()
if(imports EQUAL 0)
    string(APPEND faults "\n  no import found: objdump's listing was not understood")
endif()
foreach(import IN LISTS allowed)
    if(NOT import IN_LIST seen)
        string(APPEND faults "\n  does not import ${import}, which the list names")
    endif()
endforeach()

# The version resource, as Explorer's Properties read it (VerQueryValue):
# the numbers of VS_FIXEDFILEINFO, and the strings of the StringFileInfo
# block that the first \\VarFileInfo\\Translation pair names, language and
# code page, each the fact that it comes from.  windres writes the
# resource back as a script, which is read here.
execute_process(COMMAND ${WINDRES} -J coff -O rc -i ${PROGRAM} OUTPUT_VARIABLE script RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT script MATCHES "\n1 VERSIONINFO\n")
    string(APPEND faults "\n  no version resource for ${VERSION}")
else()
    string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$" numbers "${VERSION}")
    set(numbers "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, 0")
    foreach(field FILEVERSION PRODUCTVERSION)
        if(NOT script MATCHES "\n ${field} ${numbers}\n")
            string(REGEX MATCH "\n ${field} [^\n]*" said "${script}")
            string(STRIP "${said}" said)
            string(APPEND faults "\n  its ${field} is not ${numbers}, from ${VERSION}: ${said}")
        endif()
    endforeach()
    # An application (VFT_APP) for 32-bit Windows (VOS__WINDOWS32, or
    # VOS_NT_WINDOWS32).
    if(NOT script MATCHES "\n FILETYPE 0x1\n" OR NOT script MATCHES "\n FILEOS 0x(4|40004)\n")
        string(APPEND faults "\n  its FILETYPE or FILEOS is not an application's for 32-bit Windows")
    endif()
    set(block "")
    if(script MATCHES "VALUE \"Translation\", 0x([0-9a-fA-F]+), ([0-9]+)")
        math(EXPR block "(0x${CMAKE_MATCH_1} << 16) + ${CMAKE_MATCH_2}" OUTPUT_FORMAT HEXADECIMAL)
        string(REGEX REPLACE "^0x" "" block "${block}")
        string(TOUPPER "${block}" block)
        string(LENGTH "${block}" length)
        while(length LESS 8)
            string(PREPEND block 0)
            math(EXPR length "${length} + 1")
        endwhile()
    endif()
    string(TOUPPER "${script}" upper)
    string(FIND "${upper}" "BLOCK \"${block}\"\n" at)
    if(NOT block OR at LESS 0)
        string(APPEND faults "\n  its Translation names no StringFileInfo block that it has (${block}): Explorer shows no strings")
    else()
        string(SUBSTRING "${script}" ${at} -1 strings)
        string(REGEX REPLACE "\n    END\n.*" "\n" strings "${strings}")
        include(${CMAKE_CURRENT_LIST_DIR}/../../project/info.cmake)
        quolm_read_facts()
        foreach(pair IN ITEMS "FileVersion=${VERSION}" "ProductVersion=${VERSION}" "ProductName=Quolm"
                              "InternalName=Quolm" "OriginalFilename=Quolm.exe"
                              "FileDescription=${QUOLM_FACT_SUMMARY}"
                              "LegalCopyright=Copyright 2026 ${QUOLM_FACT_VENDOR}; ${QUOLM_FACT_LICENSE} License")
            string(REGEX MATCH "^[^=]+" key "${pair}")
            string(REGEX REPLACE "^[^=]+=" "" want "${pair}")
            string(REGEX MATCH "VALUE \"${key}\", \"[^\n]*\"\n" said "${strings}")
            if(NOT said STREQUAL "VALUE \"${key}\", \"${want}\"\n")
                string(STRIP "${said}" said)
                string(APPEND faults "\n  its ${key} is not \"${want}\": ${said}")
            endif()
        endforeach()
    endif()
endif()

if(I486)
    quolm_past_i486(${OBJDUMP} ${PROGRAM} found)
    string(APPEND faults "${found}")
    execute_process(COMMAND ${OBJDUMP} -h ${PROGRAM} OUTPUT_VARIABLE sections)
    # A PE section name has 8 bytes at most: .eh_fram.
    if(sections MATCHES " \\.eh_fram(e)? ")
        string(APPEND faults "\n  an .eh_frame: unwind tables")
    endif()
endif()

if(STRIP)
    file(REMOVE ${PROGRAM})
endif()
if(faults)
    message(FATAL_ERROR "${PROGRAM}:${faults}")
endif()
