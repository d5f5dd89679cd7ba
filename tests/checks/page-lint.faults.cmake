# The faults that tests/checks/page-lint.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(page_lint empty_xr
    EDIT PAGE "\\.Sh DESCRIPTION" ".Sh DESCRIPTION\n.Xr"
    SAYS "skipping empty macro: Xr")
# groff's words alone, with mandoc's lint left out; and a lint that fails
# saying nothing.
quolm_fault(page_lint groff_unknown_macro
    SET MANDOC=
    EDIT PAGE "\\.Sh DESCRIPTION" ".Sh DESCRIPTION\n.Nosuch"
    SAYS "groff -ww -mandoc -z .*Quolm.1:.*macro 'Nosuch' not defined")
# (By its path: CMake takes a tool named false for none.)
quolm_fault(page_lint silent_failure
    SET MANDOC=/bin/false
    SAYS "/bin/false -Tlint .*Quolm.1:")
