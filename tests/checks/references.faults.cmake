# The faults that tests/checks/references.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(references getenv
    SET "OBJECTS=$<JOIN:$<TARGET_OBJECTS:fixture_names_getenv>,|>"
    SAYS "names_getenv.c[^ ]* refers to _?getenv")
quolm_fault(references no_listing
    SET NM=true
    SAYS "no reference found: nm's listing was not understood")
# Each other name that reads the environment, C's and Windows'.
foreach(name IN ITEMS secure_getenv getenv_s wgetenv wgetenv_s dupenv_s wdupenv_s environ wenviron p__environ
                      p__wenviron initenv winitenv GetEnvironmentVariableA GetEnvironmentVariableW
                      GetEnvironmentStrings GetEnvironmentStringsW ExpandEnvironmentStringsA)
    quolm_fault(references ${name}
        SET "OBJECTS=$<JOIN:$<TARGET_OBJECTS:fixture_names_environment>,|>"
        SAYS "names_environment.c[^ ]* refers to _*${name}[^A-Za-z0-9_]")
endforeach()
