# What runs the test programs where the tests run: Wine for Windows; for
# Linux on another processor, Debian's qemu-user, where the target's row
# names it, with the folder where the dynamically linked test programs find
# their loader (run-target.sh runs them natively instead where asked and the
# kernel can).  Sets CMAKE_CROSSCOMPILING_EMULATOR, and for Wine
# QUOLM_TEST_ENVIRONMENT, the environment that every test runs in, with
# QUOLM_TEST_FIXTURE, the test fixture that makes its prefix ready;
# quolm_emulator is what the test programs link to know it.
add_library(quolm_emulator INTERFACE)
set(QUOLM_TEST_ENVIRONMENT "")

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    find_program(QUOLM_WINE wine DOC "Wine, which runs the tests (Debian: wine)")
    if(QUOLM_WINE)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${QUOLM_WINE})
    endif()
    # Test programs need no DLL beside the system's either: Wine finds no other.
    target_link_options(quolm_emulator INTERFACE -static)
elseif(CMAKE_CROSSCOMPILING AND QUOLM_TARGET_EMULATOR)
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

# Wine: one prefix for both Windows build trees (the presets name
# build/wine), made or brought up to date before ctest lists the tests,
# which it does under Wine, with a server that outlives each test by 30 s
# and Wine's own services running.  A test that started the server would
# start the services too, and they would hold its output open until they
# ended.  Each word goes in brackets, since the prefix's path may have a
# space; nothing is written to ctest's streams but why, if the prefix cannot
# be made, no test can run.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND CMAKE_CROSSCOMPILING_EMULATOR)
    set(QUOLM_TEST_ENVIRONMENT
        WINEPREFIX=${QUOLM_WINEPREFIX}
        WINEDEBUG=-all
        WINEDLLOVERRIDES=mscoree,mshtml=)
    set(QUOLM_TEST_FIXTURE wine)
    find_program(QUOLM_WINESERVER wineserver DOC "Wine's server (Debian: wine)")
    set(environment "")
    foreach(entry IN LISTS QUOLM_TEST_ENVIRONMENT)
        string(APPEND environment " [==[${entry}]==]")
    endforeach()
    # On 32-bit x86, also Wine's settings for the copies that take
    # Quolm.exe's other way to its arguments (ansi_paths_test): run as on
    # Windows 98, or with the stand-in msvcrt.dll beside them.
    set(settings "")
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(registry ${CMAKE_CURRENT_BINARY_DIR}/ansi-paths.reg)
        file(WRITE ${registry} "REGEDIT4\n")
        foreach(copy IN ITEMS Quolm98 reading_probe98)
            file(APPEND ${registry} "\n[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\${copy}.exe]\n\"Version\"=\"win98\"\n")
        endforeach()
        foreach(copy IN ITEMS QuolmOld reading_probe_old QuolmFail reading_probe_fail)
            file(APPEND ${registry} "\n[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\${copy}.exe\\DllOverrides]\n\"msvcrt\"=\"native\"\n")
        endforeach()
        string(REPLACE "/" "\\" registry "Z:${registry}")
        set(settings "execute_process(COMMAND env${environment} [==[${CMAKE_CROSSCOMPILING_EMULATOR}]==] regedit /S [==[${registry}]==]
            INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)")
    endif()
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/wine-ready.cmake "
        execute_process(COMMAND env${environment} [==[${QUOLM_WINESERVER}]==] -p30
            INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
        execute_process(COMMAND env${environment} [==[${CMAKE_CROSSCOMPILING_EMULATOR}]==] wineboot --init
            INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR \"wineboot --init failed (\${status}): Wine's prefix is not ready, in \" [==[${QUOLM_WINEPREFIX}]==])
        endif()
        ${settings}
    ")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/wine-ready.cmake)
    # And stopped when the tests end; wineserver -k fails when no server
    # runs, which is no fault here.
    add_test(NAME wine_server_stop COMMAND sh -c "\"$0\" -k; exit 0" ${QUOLM_WINESERVER})
    set_tests_properties(wine_server_stop PROPERTIES
        ENVIRONMENT "${QUOLM_TEST_ENVIRONMENT}" FIXTURES_CLEANUP wine TIMEOUT 60)
endif()

# quolm_in_environment(TEST...): tests that are not GoogleTest programs, in
# the system's environment.
function(quolm_in_environment)
    if(QUOLM_TEST_ENVIRONMENT)
        set_tests_properties(${ARGN} PROPERTIES
            ENVIRONMENT "${QUOLM_TEST_ENVIRONMENT}"
            FIXTURES_REQUIRED ${QUOLM_TEST_FIXTURE})
    endif()
endfunction()
