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
# Into an earlier release with a file changed since, and into a user's
# folder without a release's list, taken as new: each written over.
quolm_fault(release_folder writes_over_a_changed_file
    EDIT RELEASE_SCRIPT "\n *\\[\\[ -z \\$changed \\]\\] \\|\\|\n *{ say [^\n]*\n" "\n"
    SAYS "into its release with a file changed since, it does not leave the folder as it was:.*quolm.json")
quolm_fault(release_folder writes_into_a_users_folder
    EDIT RELEASE_SCRIPT "\n( *)\\[\\[ -f \\$folder/\\$own \\]\\] \\|\\|\n *{ say [^\n]*\n" "\n\\1[[ -f $folder/$own ]] || return 0\n"
    SAYS "into a folder of the user's, it does not leave the folder as it was")
# Refusals that do not name the file: the changed one, the list missing.
quolm_fault(release_folder names_no_changed_file
    EDIT RELEASE_SCRIPT "have changed since \\(\\$changed\\):" "have changed since:"
    SAYS "into its release with a file changed since, it does not say why it stops, naming quolm.json")
quolm_fault(release_folder names_no_list
    EDIT RELEASE_SCRIPT "holds files, and no \\$own, so" "holds files, so"
    SAYS "into a folder of the user's, it does not say why it stops, naming .quolm-release")
# A release that cannot make a new folder, that takes its own list for a
# user's file, and whose sums differ each time (they say when).
quolm_fault(release_folder makes_no_new_folder
    EDIT RELEASE_SCRIPT "\n *mkdir -p \"\\$out\"\n" "\n"
    SAYS "it fails into a new folder")
quolm_fault(release_folder takes_its_list_for_a_users
    EDIT RELEASE_SCRIPT " \\| grep -vxF \"\\$own\"" ""
    SAYS "it fails into the release that it made there:.*\\(.quolm-release\\)")
quolm_fault(release_folder sums_say_when
    EDIT RELEASE_SCRIPT "\n( *)(sha256sum -- [^\n]*. } >SHA256SUMS)" "\n\\1date -u +'# made %FT%T.%N'\n\\1\\2"
    SAYS "made again into its own folder, its SHA256SUMS differ")
# Without rpmbuild: a release without RPMs, unasked; the package named by
# another distribution's name; the folder made before the builds' needs
# are known; --without-rpms that needs rpmbuild still; an RPM that SHA256SUMS
# does not list; and a file changed after its sum.
quolm_fault(release_folder leaves_rpms_out_unasked
    EDIT RELEASE_SCRIPT "\\[\\[ \\$system != Linux \\|\\| -z \\$rpm \\]\\] \\|\\| needs\\+=\\(\"rpmbuild rpm\"\\)"
        "[[ $system != Linux ]] || command -v rpmbuild >/dev/null || rpm="
    SAYS "without rpmbuild, it makes a release")
quolm_fault(release_folder names_rpm_build
    EDIT RELEASE_SCRIPT "needs\\+=\\(\"rpmbuild rpm\"\\)" "needs+=(\"rpmbuild rpm-build\")"
    SAYS "without rpmbuild, it does not name rpm")
quolm_fault(release_folder makes_the_folder_first
    EDIT RELEASE_SCRIPT "\n\\$needs_only \\|\\| refuse_unless_ours \"\\$out\"\n"
        "\n$needs_only || refuse_unless_ours \"$out\"\n$needs_only || mkdir -p \"$out\"\n"
    SAYS "without rpmbuild, it writes a release")
quolm_fault(release_folder needs_rpmbuild_without_rpms
    EDIT RELEASE_SCRIPT "\\[\\[ \\$system != Linux \\|\\| -z \\$rpm \\]\\] \\|\\| needs" "[[ $system != Linux ]] || needs"
    SAYS "without rpmbuild, --without-rpms fails")
quolm_fault(release_folder unlisted_rpm
    EDIT RELEASE_SCRIPT "\n(cp -- \"\\$staged\"/\\* [^\n]*)\n" "\n\\1\n[[ -n $rpm ]] || : >\"$out/quolm.rpm\"\n"
    SAYS "--without-rpms makes RPMs")
quolm_fault(release_folder changed_after_its_sum
    EDIT RELEASE_SCRIPT "\n# What this release wrote, for the next one" "\n[[ -n $rpm ]] || echo >>\"$staged/signing-key.asc\"\n# What this release wrote, for the next one"
    SAYS "sha256sum --check --strict --warn on SHA256SUMS without RPMs \\(status 1\\):.*signing-key.asc: FAILED")
