# The faults that tests/checks/info-json must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).

# Two spaces before the address: the vendor keeps one.
quolm_fault(info_json vendor_ends_in_a_space
    EDIT FACTS "\nMaintainer: ([^<\n]*) <" "\nMaintainer: \\1  <"
    SAYS "the vendor is '[^']* ', not the maintainer's name as Debian reads it")
# A reader that no longer escapes a tab, which no fact of the tree holds.
quolm_fault(info_json tab_unescaped
    MAKE INFO=info ${QUOLM_CHECKS}/fixtures/info-with ${top}/project @OUT@ "string\\(REPLACE \"\\\\t\"[^\n]*" "set(value \"\${value}\")"
    SAYS "project/info json is not JSON for facts with a tab and a quote: Invalid control character")
