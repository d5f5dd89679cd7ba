# The faults that tests/checks/i486.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

if(QUOLM_TARGET_OLDEST STREQUAL "486")
    quolm_fault(i486 cmov
        SET PROGRAM=$<TARGET_OBJECTS:fixture_cmov>
        SAYS "cmovne")
    quolm_fault(i486 endbr
        SET PROGRAM=$<TARGET_OBJECTS:fixture_endbr>
        SAYS "past the i486 at [0-9a-f]+:[^\n]*endbr32")
    quolm_fault(i486 mmx
        SET PROGRAM=$<TARGET_OBJECTS:fixture_mmx>
        SAYS "past the i486 at [0-9a-f]+:[^\n]*%mm0.*past the i486 at [0-9a-f]+:[^\n]*emms")
    quolm_fault(i486 sse
        SET PROGRAM=$<TARGET_OBJECTS:fixture_sse>
        SAYS "past the i486 at [0-9a-f]+:[^\n]*%xmm")
    # Each other instruction that came after the i486, by its name.
    foreach(name IN ITEMS fcmovb fcomi fucomip cmpxchg8b rdtsc rdtscp rdpmc cpuid sysenter sysexit syscall
                          nopw nopl femms lfence mfence sfence movnti prefetchnta prefetchw clflush fxsave
                          fxrstor ldmxcsr stmxcsr popcnt movbe)
        quolm_fault(i486 ${name}
            SET PROGRAM=$<TARGET_OBJECTS:fixture_later_instructions>
            SAYS "past the i486 at [0-9a-f]+: ${name}[^a-z0-9]")
    endforeach()
    # A listing that the check does not understand passes nothing.
    quolm_fault(i486 no_listing
        SET OBJDUMP=true
        SAYS "no instruction found: objdump's listing was not understood")
endif()
