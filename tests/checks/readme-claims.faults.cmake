# The faults that tests/checks/readme-claims.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(readme_claims readme_without_status_2
    EDIT README "\n\\| 2 \\| Linux: the system refused[^\n]*" ""
    SAYS "README.md gives the exit statuses 0.1.128 \\+ n, .*Quolm.1 0.1.2.128 \\+ n")
quolm_fault(readme_claims readme_claims_another_pause
    EDIT README "`Quolm 5s` pauses 5 ms" "`Quolm 5s` pauses 5000 ms"
    SAYS "README.md says `Quolm 5s` pauses 5000 ms, .*reading_cases.h 5")
quolm_fault(readme_claims readme_claims_an_unread_pause
    EDIT README "`Quolm 0.5` pauses 0 ms" "`Quolm 0.25` pauses 0 ms"
    SAYS "README.md says what `Quolm 0.25` pauses, which .*reading_cases.h has no row for")
# A status of the README's other than the page's, as many as the page's.
quolm_fault(readme_claims readme_another_status
    EDIT README "\n\\| 2 \\| Linux: the system refused" "\n| 3 | Linux: the system refused"
    SAYS "README.md gives the exit statuses 0.1.3.128 \\+ n, .*Quolm.1 0.1.2.128 \\+ n")
quolm_fault(readme_claims no_usage
    EDIT README "\n## Usage\n" "\n## Use\n"
    SAYS "README.md has no section Usage")
