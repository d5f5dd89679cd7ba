# The faults that tests/checks/source-tarball must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(source_tarball ignored
    MAKE TARBALL=quolm-${v}.tar.gz ${CMAKE_CURRENT_LIST_DIR}/fixtures/tarball-with @IN@ @OUT@ quolm-${v}/Testing/Temporary/LastTest.log
    SAYS "holds what git ignores: Testing/Temporary/LastTest.log")
quolm_fault(source_tarball untracked
    MAKE TARBALL=quolm-${v}.tar.gz ${CMAKE_CURRENT_LIST_DIR}/fixtures/tarball-with @IN@ @OUT@ quolm-${v}/notes.txt
    SAYS "holds what git does not track: notes.txt")
quolm_fault(source_tarball outside
    MAKE TARBALL=quolm-${v}.tar.gz ${CMAKE_CURRENT_LIST_DIR}/fixtures/tarball-with @IN@ @OUT@ notes.txt
    SAYS "holds what is not under quolm-${v}/: notes.txt")
