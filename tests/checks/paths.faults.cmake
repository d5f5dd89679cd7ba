# The faults that tests/checks/paths.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(paths built_page
    EDIT BUILDING "`Quolm/Quolm\\.1\\.in`" "`Quolm/Quolm.1`"
    SAYS "BUILDING.md names Quolm/Quolm.1, which the tree does not hold")
quolm_fault(paths readme_names_a_missing_path
    EDIT README "`packaging/" "`packaging/missing/"
    SAYS "README.md names packaging/missing/[^ ]*, which the tree does not hold")
# Documents read as not meant, naming no path at all.
quolm_fault(paths no_path_named
    SET README=${top}/LICENSE BUILDING=${top}/LICENSE
    SAYS "the documents name no path in the tree")
