# The faults that tests/checks/new-processor must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
# A step of a new processor's that writes a file that BUILDING.md does not
# list, and leaves one that it lists.

quolm_fault(new_processor presets_elsewhere
    MAKE SOURCE=source ${QUOLM_CHECKS}/fixtures/tree-with @IN@ @OUT@ project/presets.cmake
        "s#set(OUT \${top}/CMakePresets.json)#set(OUT \${top}/project/CMakePresets.json)#"
    SAYS "the steps change other files than BUILDING.md lists:.*> only in tree: project/CMakePresets.json")
