# The faults that tests/checks/layout.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(layout separate_code
    PROGRAM -Wl,-z,separate-code
    SAYS "not one for code and constants and one for data")
quolm_fault(layout writable_code
    MAKE READELF=readelf ${QUOLM_CHECKS}/fixtures/readelf-with-writable-code @IN@ @OUT@
    SAYS "2 loaded segments, 2 of them code")
if(QUOLM_BUILD_ID)
    quolm_fault(layout no_build_id
        PROGRAM -Wl,--build-id=none
        SAYS "no GNU build-id note, which QUOLM_BUILD_ID asks for")
else()
    quolm_fault(layout build_id
        PROGRAM -Wl,--build-id
        SAYS "a GNU build-id note, which QUOLM_BUILD_ID is off for")
endif()
quolm_fault(layout comment
    PROGRAM as-linked
    SAYS "a .comment section")
if(QUOLM_LIBC STREQUAL "musl")
    quolm_fault(layout relro
        PROGRAM -Wl,-z,relro
        SAYS "a RELRO segment")
    quolm_fault(layout unwind_tables
        PROGRAM ${QUOLM_CHECKS}/fixtures/unwinds_linux.c
        SAYS "unwind tables from [^\n]*unwinds_linux")
    # Quolm itself, with a limit that it passes.
    quolm_fault(layout size
        SET LIMIT=1024
        SAYS "bytes stripped, over the limit of 1024")
endif()
