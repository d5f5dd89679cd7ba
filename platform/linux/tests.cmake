# Linux: the tests run natively, or under qemu where this target's row
# names it, the programs that they start on its oldest processor model; or,
# with QUOLM_NATIVE set, natively where the kernel runs the target's
# programs (the -native test presets).
# Included by tests/CMakeLists.txt, whose folder holds the sources.

include(${CMAKE_CURRENT_LIST_DIR}/../posix/tests.cmake)

if(QUOLM_QEMU)
    # What the tests start runs under qemu on the target's oldest processor
    # model, unless they run natively (run-target.sh).
    set(emulator ${QUOLM_QEMU} -L ${QUOLM_QEMU_ROOT})
    if(QUOLM_TARGET_OLDEST)
        list(APPEND emulator -cpu ${QUOLM_TARGET_OLDEST})
        target_compile_definitions(quolm_child PUBLIC "QUOLM_EMULATOR_CPU=\"${QUOLM_TARGET_OLDEST}\"")
    endif()
    list(JOIN emulator "\",\"" emulator)
    target_compile_definitions(quolm_child PUBLIC "QUOLM_EMULATOR=\"${emulator}\"")
    # qemu-i386 (Debian 12's 7.2) hangs in the child of a fork made by a
    # dynamically linked i386 program; a static one forks as it should.
    # The test programs are linked so under every qemu.
    target_link_options(quolm_test_options INTERFACE -static)
endif()

if(QUOLM_TARGET_OLDEST STREQUAL "486")
    # Nothing past the i486 in all of Quolm's code, the C library's start-up
    # included.
    add_test(NAME i486_program
        COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DFILE=$<TARGET_FILE:Quolm>
                -P ${QUOLM_SCRIPTS}/check-i486.cmake)
endif()

find_program(QUOLM_STRACE strace DOC "strace, for the system-call test (Debian: strace)")
quolm_test(system_calls_test)
target_compile_definitions(system_calls_test PRIVATE
    QUOLM_STRACE="$<$<BOOL:${QUOLM_STRACE}>:${QUOLM_STRACE}>"
    QUOLM_LIBC="${QUOLM_LIBC}")

quolm_test(held_pages_test)
target_compile_definitions(held_pages_test PRIVATE QUOLM_LIBC="${QUOLM_LIBC}")
