# The faults that tests/checks/install-over must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
# No build tree where each release's should be.
quolm_fault(install_over no_older_tree
    SET OLDER=@FIXTURE@
    SAYS "no build tree [^\n]*/fixture\n")
quolm_fault(install_over no_newer_tree
    MAKE NEWER=release mkdir @OUT@
    SAYS "no build tree [^\n]*/fixture/release-default\n")
# Documents without the install line into /usr/local (where the one into
# ~/.local is left, and must not be taken for it), or the removal.
quolm_fault(install_over no_install
    EDIT BUILDING "\n```sh\nsudo cmake --install [^\n]*\n```\n" "\n"
    SAYS "BUILDING.md gives no cmake --install line into /usr/local")
quolm_fault(install_over no_removal
    EDIT README "\n```sh\nsudo rm /usr/local/bin/Quolm [^`]*```\n" "\n"
    SAYS "README.md gives no lines that remove the tarball from /usr/local")
# A newer release that installs a file fewer, which the older's leaves
# behind; one whose Quolm, another program (the bump's is the older's, byte
# for byte), it installs only where there is none; and a removal that
# leaves the documents.
function(quolm_newer_tree_fault name command)
    quolm_fault(install_over ${name}
        MAKE NEWER=build/release ${QUOLM_CHECKS}/fixtures/build-tree-with --release @IN@ @OUT@ "${command}"
        ${ARGN})
endfunction()
quolm_newer_tree_fault(newer_installs_less "sed -i '\\|/Quolm\\.txt\")$|d' packaging/cmake_install.cmake"
    SAYS "the newer cmake --install over the older leaves other files than its own:.*share/doc/quolm/Quolm.txt")
quolm_newer_tree_fault(newer_keeps_older_program
    "sed -i 's|^ *file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/bin\" .*|if(NOT EXISTS \"\${CMAKE_INSTALL_PREFIX}/bin/Quolm\")\\n&\\nendif()|' packaging/cmake_install.cmake && grep -q '^if(NOT EXISTS' packaging/cmake_install.cmake && cp $<TARGET_FILE:fixture_returns_at_once> bin/Quolm"
    SAYS "the newer cmake --install over the older leaves the older Quolm")
quolm_fault(install_over removal_leaves_documents
    EDIT README "\nsudo rm -r /usr/local/share/doc/quolm\n" "\n"
    SAYS "README.md's removal, after the newer over the older, does not leave the prefix as it was")
