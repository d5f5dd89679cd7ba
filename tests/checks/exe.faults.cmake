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
