# The faults that tests/checks/exe.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(exe time_stamp
    PROGRAM -Wl,--insert-timestamp
    SAYS "as linked, it has a time stamp")
quolm_fault(exe gui
    PROGRAM -Wl,--subsystem,windows
    SAYS "not a console program")
quolm_fault(exe extra_import
    PROGRAM ${QUOLM_CHECKS}/fixtures/extra_import.c
    SAYS "imports kernel32.dll GetTickCount, which")
quolm_fault(exe missing_import
    SET PROGRAM=$<TARGET_FILE:fixture_sleepless> STRIP=
    SAYS "does not import kernel32.dll Sleep")
quolm_fault(exe no_version
    PROGRAM no:quolm_identity
    SAYS "no version resource for ${PROJECT_VERSION}")
quolm_fault(exe size
    SET LIMIT=512
    SAYS "bytes as shipped, over the limit of 512")
quolm_fault(exe no_listing
    SET OBJDUMP=true
    SAYS "no import found: objdump's listing was not understood")
if(QUOLM_TARGET_OLDEST STREQUAL "486")
    quolm_fault(exe windows_5
        PROGRAM -Wl,--major-os-version,5,--major-subsystem-version,5
        SAYS "MajorOSystemVersion is not 4.*MajorSubsystemVersion is not 4")
    quolm_fault(exe windows_40
        PROGRAM -Wl,--major-os-version,40,--major-subsystem-version,40
        SAYS "MajorOSystemVersion is not 4.*MajorSubsystemVersion is not 4")
    quolm_fault(exe windows_4_10
        PROGRAM -Wl,--minor-os-version,10,--minor-subsystem-version,10
        SAYS "MinorOSystemVersion is not 0.*MinorSubsystemVersion is not 0")
    quolm_fault(exe eh_frame
        PROGRAM ${QUOLM_CHECKS}/fixtures/unwinds.c
        SAYS "an .eh_frame")
    quolm_fault(exe past_i486
        PROGRAM ${QUOLM_CHECKS}/fixtures/cmov.c
        SAYS "past the i486 at [0-9a-f]+:[^\n]*cmovne")
endif()
# The version resource as Explorer reads it, each value another than its
# fact's: Quolm's own script, changed, in place of the platform's; and a
# resource that holds strings alone, no version.
function(quolm_version_fault name from to)
    file(READ ${PROJECT_BINARY_DIR}/version.rc script)
    # Where the script lacks the text, the fixture is the script as it is,
    # which the check passes: the fixture's test fails, and says so, and
    # the rest of the build stands.
    string(REPLACE "${from}" "${to}" changed "${script}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/fixture_version_${name}.rc "${changed}")
    quolm_fault(exe version_${name}
        PROGRAM no:quolm_identity ${CMAKE_CURRENT_BINARY_DIR}/fixture_version_${name}.rc
        SAYS ${ARGN})
endfunction()
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    quolm_version_fault(product_build "PRODUCTVERSION  ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0"
        "PRODUCTVERSION  ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},1"
        "its PRODUCTVERSION is not")
    quolm_version_fault(file_numbers "FILEVERSION     ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0"
        "FILEVERSION     ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_PATCH},9,0"
        "its FILEVERSION is not")
    quolm_version_fault(a_library "FILETYPE        VFT_APP" "FILETYPE        VFT_DLL"
        "its FILETYPE or FILEOS is not an application's")
    quolm_version_fault(another_code_page "0x409, 1200" "0x409, 1252"
        "its Translation names no StringFileInfo block that it has \\(040904E4\\)")
    quolm_version_fault(product_version "VALUE \"ProductVersion\", \"${PROJECT_VERSION}\"" "VALUE \"ProductVersion\", \"${PROJECT_VERSION_MAJOR}\""
        "its ProductVersion is not")
    quolm_version_fault(original_name "\"Quolm.exe\"" "\"Quolm\""
        "its OriginalFilename is not \"Quolm.exe\"")
    quolm_version_fault(copyright "${QUOLM_FACT_LICENSE} License" "GPL License"
        "its LegalCopyright is not")
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/fixture_strings_alone.rc "STRINGTABLE\nBEGIN\n    1 \"Quolm\"\nEND\n")
    quolm_fault(exe strings_alone
        PROGRAM no:quolm_identity ${CMAKE_CURRENT_BINARY_DIR}/fixture_strings_alone.rc
        SAYS "no version resource for ${PROJECT_VERSION}")
endif()
