# The faults that tests/checks/file.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(file another_row
    SET "SAYS=ELF 32-bit MSB executable"
    SAYS "not what its row says: ELF 32-bit MSB executable")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    quolm_fault(file dynamic
        SET PROGRAM=$<TARGET_FILE:fixture_dynamic> "SAYS=ELF"
        SAYS "not statically linked")
endif()
# What file says from its start, not a part of it further on.
quolm_fault(file part_of_what_it_says
    SET "SAYS=executable"
    SAYS "not what its row says: executable")
