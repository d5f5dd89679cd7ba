# What runs the test programs where they do not run natively, and the
# environment that every test runs in: for Linux on another processor,
# Debian's qemu-user, where the target's row names it, with the folder where
# the dynamically linked test programs find their loader (run-target.sh
# runs them natively instead where asked and the kernel can); for Windows,
# Wine, which windows.cmake sets up.  Sets CMAKE_CROSSCOMPILING_EMULATOR;
# QUOLM_TEST_ENVIRONMENT, empty here, is the environment that every test
# runs in where the system needs one of its own, with QUOLM_TEST_FIXTURE,
# the test fixture that makes it ready; quolm_emulator is what the test
# programs link to know what runs them.
add_library(quolm_emulator INTERFACE)
set(QUOLM_TEST_ENVIRONMENT "")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CROSSCOMPILING AND QUOLM_TARGET_EMULATOR)
    find_program(QUOLM_QEMU ${QUOLM_TARGET_EMULATOR}-static
        DOC "qemu's user-mode emulator for the target (Debian: qemu-user-static)")
    if(QUOLM_QEMU)
        set(QUOLM_QEMU_ROOT /usr/${QUOLM_TARGET_TRIPLET})
        set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/run-target.sh ${QUOLM_QEMU} ${QUOLM_QEMU_ROOT})
        # The tests run Quolm's own programs on the row's oldest processor
        # model, where it names one.
        set(emulator ${QUOLM_QEMU} -L ${QUOLM_QEMU_ROOT})
        if(QUOLM_TARGET_OLDEST)
            list(APPEND emulator -cpu ${QUOLM_TARGET_OLDEST})
            target_compile_definitions(quolm_emulator INTERFACE "QUOLM_EMULATOR_CPU=\"${QUOLM_TARGET_OLDEST}\"")
        endif()
        list(JOIN emulator "\",\"" emulator)
        target_compile_definitions(quolm_emulator INTERFACE "QUOLM_EMULATOR=\"${emulator}\"")
        # qemu-i386 (Debian 12's 7.2) hangs in the child of a fork made by a
        # dynamically linked i386 program; a static one forks as it should.
        # The test programs are linked so under every qemu.
        target_link_options(quolm_emulator INTERFACE -static)
    endif()
endif()
