# Windows: the tests run under Wine, in one prefix for both Windows build
# trees (the presets name build/wine).  Included by tests/CMakeLists.txt,
# whose folder holds the sources.

target_sources(quolm_child PRIVATE child_windows.cpp)
# Test programs need no DLL beside the system's either: Wine finds no other.
target_link_options(quolm_test_options INTERFACE -static)

if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(QUOLM_TEST_ENVIRONMENT
        WINEPREFIX=${QUOLM_WINEPREFIX}
        WINEDEBUG=-all
        WINEDLLOVERRIDES=mscoree,mshtml=)
    set(QUOLM_TEST_FIXTURE wine)
    find_program(QUOLM_WINESERVER wineserver DOC "Wine's server (Debian: wine)")
    # Before ctest lists the tests, which it does under Wine: the prefix made
    # or brought up to date, and a server that outlives each test by 30 s
    # with Wine's own services running.  A test that started the server
    # would start the services too, and they would hold its output open
    # until they ended.  Each word goes in brackets, since the prefix's path
    # may have a space; nothing is written to ctest's streams but why, if
    # the prefix cannot be made, no test can run.
    set(environment "")
    foreach(entry IN LISTS QUOLM_TEST_ENVIRONMENT)
        string(APPEND environment " [==[${entry}]==]")
    endforeach()
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/wine-ready.cmake "
        execute_process(COMMAND env${environment} [==[${QUOLM_WINESERVER}]==] -p30
            INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
        execute_process(COMMAND env${environment} [==[${CMAKE_CROSSCOMPILING_EMULATOR}]==] wineboot --init
            INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR \"wineboot --init failed (\${status}): Wine's prefix is not ready, in \" [==[${QUOLM_WINEPREFIX}]==])
        endif()
    ")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/wine-ready.cmake)
    # And stopped when the tests end; wineserver -k fails when no server
    # runs, which is no fault here.
    add_test(NAME wine_server_stop COMMAND sh -c "\"$0\" -k; exit 0" ${QUOLM_WINESERVER})
    set_tests_properties(wine_server_stop PROPERTIES
        ENVIRONMENT "${QUOLM_TEST_ENVIRONMENT}" FIXTURES_CLEANUP wine TIMEOUT 60)
endif()

quolm_test(wildcards_test)

# The look-alike rows under three ANSI code pages whose conversions differ:
# Western, Cyrillic and Japanese.  Under Wine the locale picks it.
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

# Quolm.exe as linked, with no time stamp, and as the zip ships it:
# stripped, a console program importing exactly what
# platform/windows/imports.txt lists, with its version resource, and, from
# the i486, nothing past the i486, Windows 4.0, and no unwind tables.
add_test(NAME shipped_exe
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:Quolm> -DOBJDUMP=${CMAKE_OBJDUMP}
            -DVERSION=${PROJECT_VERSION} -DSTRIP=${CMAKE_STRIP} -DI486=$<STREQUAL:${QUOLM_TARGET_OLDEST},486>
            -P ${CMAKE_CURRENT_LIST_DIR}/check-exe.cmake)

if(QUOLM_TEST_ENVIRONMENT)
    add_test(NAME api_calls_test
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/api_calls_test.sh
                ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:Quolm>)
    quolm_in_environment(api_calls_test)
    set_tests_properties(api_calls_test PROPERTIES TIMEOUT 60)

    # A batch file as the caller, run from the test folder by names with no
    # space in them: cmd /c takes the first and last quotes of its command
    # line away, which breaks the line when both paths are quoted.
    configure_file(errorlevel.bat ${CMAKE_CURRENT_BINARY_DIR}/errorlevel.bat COPYONLY)
    file(RELATIVE_PATH quolm_exe ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Quolm.exe)
    string(REPLACE "/" "\\" quolm_exe "${quolm_exe}")
    # Its own limit: a Quolm.exe that never returned would end here, with
    # cmd and the rest of the process group that timeout signals.
    add_test(NAME errorlevel_batch
        COMMAND timeout -k 5 20 ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c errorlevel.bat ${quolm_exe}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    quolm_in_environment(errorlevel_batch)
    set_tests_properties(errorlevel_batch PROPERTIES TIMEOUT 60)
endif()
