# The faults that tests/checks/release-folder must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
# packaging/release that makes into any folder: as it removed only what
# its earlier release wrote, and as it emptied the folder first.

quolm_fault(release_folder refuses_none
    EDIT RELEASE_SCRIPT "\nrefuse_unless_ours\\(\\) {\n" "\nrefuse_unless_ours() {\n    return 0\n"
    SAYS "into its release with a file of the user's, it makes a release")
quolm_fault(release_folder empties_it
    MAKE RELEASE_SCRIPT=release ${QUOLM_CHECKS}/fixtures/file-with @IN@ @OUT@ "s/^refuse_unless_ours() {$/&\\n    return 0/"
        "/^if \\[\\[ -d \\$out \\]\\]/i rm -rf \"$out\""
    SAYS "into its release with a file of the user's, it does not leave the folder as it was:.*notes.txt")
quolm_fault(release_folder rpms_left_out_unsaid
    EDIT RELEASE_SCRIPT "\n *{ \\[\\[ -n \\$rpm \\]\\] \\|\\| echo [^\n]*\n" "\n{\n"
    SAYS "--without-rpms makes another release than the same less its RPMs, saying so")
quolm_fault(release_folder rpm_not_needed
    EDIT RELEASE_SCRIPT "needs\\+=\\(\"rpmbuild rpm\"\\)" "true"
    SAYS "without rpmbuild, it makes a release|without rpmbuild, it does not name rpm")
