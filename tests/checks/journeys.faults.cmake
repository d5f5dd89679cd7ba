# The faults that tests/checks/journeys must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(journeys_builder misspelt_preset
    EDIT BUILDING "cmake --preset default" "cmake --preset defualt"
    SAYS "BUILDING.md:[0-9]+: this command fails as written: [^\n]*--preset defualt")
# apt-get remove asks before it removes, and from a script aborts.
quolm_fault(journeys_user remove_asks
    EDIT README "sudo apt-get remove -y quolm" "sudo apt-get remove quolm"
    SAYS "README.md:[0-9]+: this command fails as written: sudo apt-get remove quolm")
quolm_fault(journeys_packager rpmbuild_without_nodeps
    EDIT BUILDING "rpmbuild -ta --nodeps" "rpmbuild -ta"
    SAYS "BUILDING.md:[0-9]+: this command fails as written: rpmbuild -ta [^\n]*quolm-")
