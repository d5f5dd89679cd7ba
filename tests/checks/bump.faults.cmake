# The faults that tests/checks/bump must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
# What the next release's recipes built, by their logs: none of the tests,
# or not the same ones.

quolm_fault(bump_recipes tests_ran_none
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/build-logs @OUT@ rpmbuild:0 dpkg-buildpackage:0 makepkg:0
    SAYS "rpmbuild's build of [^ ]* ran no tests, or not all passed: 100% tests passed, 0 tests failed out of 0")
quolm_fault(bump_recipes tests_differ
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/build-logs @OUT@ rpmbuild:240 dpkg-buildpackage:240 makepkg:239
    SAYS "the recipes ran other numbers of tests: rpmbuild, dpkg-buildpackage, makepkg: 240 240 239")
