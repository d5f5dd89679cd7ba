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
# The same, where one build other than the first failed a test, or left
# no log; and a tree with no release made in it.
quolm_fault(bump_recipes a_test_failed
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/build-logs @OUT@ rpmbuild:240 dpkg-buildpackage:240 makepkg:240:1
    SAYS "makepkg's build of [^ ]* ran no tests, or not all passed: 99% tests passed, 1 tests failed out of 240")
quolm_fault(bump_recipes no_log
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/build-logs @OUT@ rpmbuild:240 makepkg:240
    SAYS "the packager lines left no log of dpkg-buildpackage's build")
quolm_fault(bump_recipes no_release
    MAKE TREE=tree git clone -q @IN@ @OUT@
    SAYS "holds no release of [^ ]*: run the bump first")

# BUILDING's release lines, each fault a bump of its own (none of them the
# upgrades' newer release, which the bump alone makes): no release block
# (where the key's, which runs project/derive.cmake too, must not be taken
# for it), a line that fails, a release unsigned, a tag not annotated,
# project/derive.cmake left out, and a release whose checks fail (the
# host's and Windows' packages alone).
function(quolm_bump_fault name)
    quolm_fault(bump ${name} ${ARGN})
    if(TEST bump_fixture_${name})
        set_tests_properties(bump_fixture_${name} PROPERTIES FIXTURES_SETUP "")
    endif()
endfunction()
quolm_bump_fault(no_release_lines
    EDIT BUILDING "\n```sh\ncmake -P project/derive.cmake\ngit commit -qam \"Quolm [^`]*```\n" "\n"
    SAYS "BUILDING.md gives no release lines")
quolm_bump_fault(release_line_fails
    EDIT BUILDING "\npackaging/release\n" "\npackaging/release --signed\n"
    SAYS "BUILDING.md's release line fails as written: packaging/release --signed")
quolm_bump_fault(release_unsigned
    EDIT BUILDING "\npackaging/release\n" "\nQUOLM_SIGNING_KEY= packaging/release\n"
    SAYS "BUILDING.md's release lines make no signed release")
quolm_bump_fault(tag_lightweight
    EDIT BUILDING "\ngit tag -a (\"v\\$\\(project/info version\\)\") -m [^\n]*\n" "\ngit tag \\1\n"
    SAYS "BUILDING.md's release lines make no annotated tag v[0-9.]+ of the release's commit")
quolm_bump_fault(not_derived
    EDIT BUILDING "\n```sh\ncmake -P project/derive.cmake\n(git commit -qam \"Quolm )" "\n```sh\n\\1"
    SAYS "these still name")
quolm_bump_fault(released_in_part
    EDIT BUILDING "\npackaging/release\n" "\npackaging/release --host-and-windows\n"
    SAYS "the release's checks fail at")
