# The faults that tests/checks/verifying must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(verifying another_commit
    EDIT BUILDING "\ngit checkout v[0-9.]+\n" "\ngit checkout HEAD~1\n"
    SAYS "lines that check a published release fail as written")
quolm_fault(verifying_without_rpms builds_with_rpms
    EDIT BUILDING "packaging/release \\$\\(grep -o -- '--without-rpms\\$' \\.\\./SHA256SUMS\\)" "packaging/release"
    SAYS "lines that check a published release fail as written:.*apt-get install rpm")
# A BUILDING with no lines that compare a build with the published sums.
quolm_fault(verifying without_lines
    EDIT BUILDING "\npackaging/release \\$\\(grep [^\n]*" ""
    SAYS "gives no lines that check a published release")
