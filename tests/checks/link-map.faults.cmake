# The faults that tests/checks/link-map.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(link_map archive_member
    PROGRAM ${QUOLM_CHECKS}/fixtures/takes_archive_member.c fixture_archive
    SAYS "libfixture_archive\\.a\\(archive_member")
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    quolm_fault(link_map constructor
        PROGRAM ${QUOLM_CHECKS}/fixtures/constructor.c
        SAYS "\\.ctors.*constructor\\.c")
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    quolm_fault(link_map pseudo_relocation
        PROGRAM ${QUOLM_CHECKS}/fixtures/auto_import.c
        SAYS "\\.rdata_runtime_pseudo_reloc 0x[0-9a-f]+ 0x0*[1-9a-f]")
endif()
