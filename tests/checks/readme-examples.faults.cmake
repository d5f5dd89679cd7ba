# The faults that tests/checks/readme-examples.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(readme_examples no_such_file
    EDIT README "quolm-[^ ]*-win64\\.msi" "quolm-VERSION-win64.msi"
    SAYS "names quolm-VERSION-win64.msi, which the release does not hold")
# A Quolm.exe that does not pause, found by PATH in its place, asked for a
# pause longer than Wine takes to start it and cmd on the busiest machine.
quolm_fault(readme_examples no_pause
    EDIT README "    Quolm 1500\n" "    Quolm 30000\n"
    MAKE BIN=bin ${QUOLM_CHECKS}/fixtures/bin-with @OUT@ $<TARGET_FILE:fixture_sleepless>
    SAYS "they took [0-9]+ ms, under the [0-9]+ ms that they ask for")
quolm_fault(readme_examples two_numbers
    EDIT README "    Quolm 1500\n" "    Quolm 1500 2\n"
    SAYS "they write: Quolm wants exactly one argument")
# An example that fails, last, as cmd's status is the last command's; and
# the examples under another heading than the one that they are read by.
quolm_fault(readme_examples fails
    EDIT README "    Quolm 1500\n" "    Quolm 1500\n    Quolm\n"
    SAYS "they end with status 1")
quolm_fault(readme_examples no_examples
    EDIT README "In a batch file, or at cmd's prompt:" "In a batch file:"
    SAYS "no cmd examples under \"In a batch file, or at cmd's prompt:\"")
