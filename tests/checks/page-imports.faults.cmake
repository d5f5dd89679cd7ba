# The faults that tests/checks/page-imports.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(page_imports no_get_version
    EDIT PAGE "\\.Fn GetVersion ,\n" ""
    SAYS "GetVersion is not named")
quolm_fault(page_imports no_wgetmainargs
    EDIT PAGE "\\.Fn __wgetmainargs[^\n]*\n" ""
    SAYS "__wgetmainargs is not named")
