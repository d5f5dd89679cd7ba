# The faults that tests/checks/sanitized.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

if(QUOLM_SANITIZE)
    foreach(sanitizer IN ITEMS asan ubsan)
        quolm_fault(sanitized no_${sanitizer}
            SET "OBJECTS=$<JOIN:$<TARGET_OBJECTS:fixture_without_${sanitizer}>,|>"
            SAYS "none refers to __${sanitizer}_: not built with that sanitizer")
    endforeach()
endif()
