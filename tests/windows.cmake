# Everything of the tests that is Windows': Wine, which runs them, and its
# prefix, made ready before ctest lists the tests and its server stopped
# when they end (wine_server_stop); QUOLM_TEST_ENVIRONMENT, the environment
# that every test runs in under it; quolm_in_environment(); and
# quolm_windows_tests(), which adds to the harness its Windows half (the
# child primitives of child_windows.cpp, the stand-in msvcrt.dlls) and
# registers the tests that only Windows has.  tests/CMakeLists.txt includes
# it once, for a Windows target, before the checks, some of which run under
# Wine too, and calls quolm_windows_tests() in its Windows block.
find_program(QUOLM_WINE wine DOC "Wine, which runs the tests (Debian: wine)")
if(QUOLM_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUOLM_WINE})
endif()
# Test programs need no DLL beside the system's either: Wine finds no other.
target_link_options(quolm_emulator INTERFACE -static)

# Wine: one prefix for both Windows build trees (the presets name
# build/wine), made or brought up to date before ctest lists the tests,
# which it does under Wine, with a server that outlives each test by 30 s
# and Wine's own services running.  A test that started the server would
# start the services too, and they would hold its output open until they
# ended.  Each word goes in brackets, since the prefix's path may have a
# space; nothing is written to ctest's streams but why, if the prefix cannot
# be made, no test can run.
if(CMAKE_CROSSCOMPILING_EMULATOR)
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

# quolm_windows_tests(): Windows' half of the harness and Windows' own tests,
# once harness.cmake has made the rest; a function, since the checks need
# what is above before the harness is made.
function(quolm_windows_tests)
    target_sources(quolm_child PRIVATE child_windows.cpp)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND QUOLM_TEST_ENVIRONMENT)
        # Quolm.exe's other way to its arguments, msvcrt.dll's ANSI vector,
        # taken on Windows 95, 98 and Me and where msvcrt.dll has no
        # __wgetmainargs, or one that gives nothing: copies of Quolm.exe and
        # the reading probe that Wine runs as on Windows 98 (Quolm98,
        # reading_probe98), and copies beside a stand-in msvcrt.dll without
        # __wgetmainargs (old-msvcrt/) or with one that fails
        # (failing-msvcrt/), each set so in the prefix (above).
        set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
        add_library(old_msvcrt SHARED msvcrt/stand_in.c msvcrt/old.def)
        add_library(failing_msvcrt SHARED msvcrt/stand_in.c msvcrt/failing.def)
        target_compile_definitions(failing_msvcrt PRIVATE FAILING_WGETMAINARGS)
        # Each in its folder, and so its import library too: both are msvcrt.
        set_target_properties(old_msvcrt PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${bin}/old-msvcrt
            ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/old-msvcrt)
        set_target_properties(failing_msvcrt PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${bin}/failing-msvcrt
            ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/failing-msvcrt)
        foreach(dll IN ITEMS old_msvcrt failing_msvcrt)
            set_target_properties(${dll} PROPERTIES PREFIX "" OUTPUT_NAME msvcrt)
            target_link_options(${dll} PRIVATE -nostdlib -nostartfiles)
        endforeach()
        set(copies "")
        foreach(copy IN ITEMS Quolm=Quolm98 reading_probe=reading_probe98 Quolm=old-msvcrt/QuolmOld
                              reading_probe=old-msvcrt/reading_probe_old Quolm=failing-msvcrt/QuolmFail
                              reading_probe=failing-msvcrt/reading_probe_fail)
            string(REPLACE "=" ";" copy "${copy}")
            list(GET copy 0 program)
            list(GET copy 1 name)
            list(APPEND copies ${bin}/${name}.exe)
            add_custom_command(OUTPUT ${bin}/${name}.exe
                COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${bin}/${name}.exe
                DEPENDS ${program} old_msvcrt failing_msvcrt
                VERBATIM)
        endforeach()
        add_custom_target(ansi_path_copies DEPENDS ${copies})
    endif()

    quolm_test(wildcards_test)
    if(TARGET ansi_path_copies)
        quolm_test(ansi_paths_test NEEDS ansi_path_copies)
    endif()

    # The look-alike rows under three ANSI code pages whose conversions
    # differ: Western, Cyrillic and Japanese.  Under Wine the locale picks it.
    add_executable(code_pages_test code_pages_test.cpp child.h expect.h reading_cases.h)
    target_link_libraries(code_pages_test PRIVATE quolm_child)
    add_dependencies(code_pages_test reading_probe)
    foreach(code_page_locale 1252=en_US.UTF-8 1251=ru_RU.UTF-8 932=ja_JP.UTF-8)
        string(REPLACE "=" ";" code_page_locale ${code_page_locale})
        list(GET code_page_locale 0 code_page)
        list(GET code_page_locale 1 locale)
        add_test(NAME code_page_${code_page} COMMAND code_pages_test)
        quolm_in_environment(code_page_${code_page})
        set_tests_properties(code_page_${code_page} PROPERTIES
            ENVIRONMENT "${QUOLM_TEST_ENVIRONMENT};LC_ALL=${locale};QUOLM_CODE_PAGE=${code_page}"
            SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
            TIMEOUT ${QUOLM_TEST_LIMIT})
    endforeach()

    if(QUOLM_TEST_ENVIRONMENT)
        add_test(NAME api_calls_test
            COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/api_calls_test.sh
                    ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:Quolm>)
        quolm_in_environment(api_calls_test)
        # Each row's own limit is 40 s (api_calls_test.sh); the rows run side
        # by side, each a Wine start, which takes seconds on a loaded machine.
        set_tests_properties(api_calls_test PROPERTIES TIMEOUT 180)

        # A batch file as the caller, run from the test folder by names with
        # no space in them: cmd /c takes the first and last quotes of its
        # command line away, which breaks the line when both paths are quoted.
        configure_file(errorlevel.bat ${CMAKE_CURRENT_BINARY_DIR}/errorlevel.bat COPYONLY)
        file(RELATIVE_PATH quolm_exe ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Quolm.exe)
        string(REPLACE "/" "\\" quolm_exe "${quolm_exe}")
        # Its own limit: a Quolm.exe that never returned would end here, with
        # cmd and the rest of the process group that timeout signals.  A
        # minute for cmd and eight runs of Quolm.exe, each a Wine start.
        add_test(NAME errorlevel_batch
            COMMAND timeout -k 5 60 ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c errorlevel.bat ${quolm_exe}
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        quolm_in_environment(errorlevel_batch)
        set_tests_properties(errorlevel_batch PROPERTIES TIMEOUT 180)
    endif()
endfunction()
