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
# Another version's top folder is outside too, though it is Quolm's.
quolm_fault(source_tarball under_another_version
    MAKE TARBALL=quolm-${v}.tar.gz ${CMAKE_CURRENT_LIST_DIR}/fixtures/tarball-with @IN@ @OUT@ quolm-0.9.9/README.md
    SAYS "holds what is not under quolm-${v}/:.*quolm-0.9.9/README.md")
# Each entry's mode and owner, as tar lists it, against git's: a program
# without its execute bit, a file and a folder writable by the group (as
# under umask 0002), and a file of another owner, none of them the first;
# and what git archive writes in, left out or wrong.
function(quolm_tarball_fault name)
    quolm_fault(source_tarball ${name}
        MAKE TARBALL=quolm-${v}.tar.gz ${CMAKE_CURRENT_LIST_DIR}/fixtures/tarball-edited @IN@ @OUT@ ${ARGN})
endfunction()
quolm_tarball_fault(program_not_executable mode:tests/mutants/run:0644
    SAYS "whose mode or owner is not git's, 0/0:\n-rw-r--r-- 0/0 tests/mutants/run\n")
quolm_tarball_fault(group_writable mode:project/facts:0664
    SAYS "whose mode or owner is not git's, 0/0:\n-rw-rw-r-- 0/0 project/facts\n")
quolm_tarball_fault(folder_group_writable mode:packaging/recipes/:0775
    SAYS "whose mode or owner is not git's, 0/0:\ndrwxrwxr-x 0/0 packaging/recipes/\n")
quolm_tarball_fault(owned_by_a_user owner:README.md:1000
    SAYS "whose mode or owner is not git's, 0/0:\n-rw-r--r-- 1000/1000 README.md\n")
quolm_tarball_fault(commit_unwritten "text:project/source-commit:\$Format:%H\$"
    SAYS "project/source-commit says \\$Format:%H\\$, not the commit")
quolm_tarball_fault(date_unwritten "text:project/source-date:\$Format:%ct\$"
    SAYS "project/source-date says \\$Format:%ct\\$, not the commit's time")
# A build that takes the date of any repository around the source, as it
# would inside an AUR clone: the source date's reader with no test that
# the source folder is the checkout's top.
quolm_tarball_fault(date_of_the_repository_around "replace:project/source-date.cmake:GIT_FOUND AND EXISTS=>GIT_FOUND OR EXISTS"
    SAYS "unpacked in another repository, builds a manual page dated February 3, 2001, not the commit's day")
quolm_fault(source_tarball no_commit
    MAKE TARBALL=quolm-${v}.tar.gz ${CMAKE_CURRENT_LIST_DIR}/fixtures/tarball-with @IN@ @OUT@ quolm-${v}/README.md
    SAYS "names no commit of this checkout in its header")
