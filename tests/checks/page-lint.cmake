# MANDOC=mandoc [GROFF=groff] PAGE=Quolm.1 cmake -P page-lint.cmake
#
# Fails on any word that mandoc's lint, or groff (which man-db renders the
# page with), has about the page, style and warnings included.
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS MANDOC GROFF PAGE)
    set(${input} "$ENV{${input}}")
endforeach()
set(ENV{LC_ALL} C)
foreach(check IN ITEMS "${MANDOC};-Tlint;${PAGE}" "${GROFF};-ww;-mandoc;-z;${PAGE}")
    list(GET check 0 tool)
    if(NOT tool)
        continue()
    endif()
    execute_process(COMMAND ${check} OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
    set(words "${said}")
    # mandoc looks each cross-reference up in the builder's index of the
    # pages installed there, which says nothing of this page.
    string(REGEX REPLACE "mandoc: [^\n]*mandoc[.]db[^\n]*\n?" "" said "${said}")
    # mandoc's style would leave .Os empty, for the formatter to fill with
    # its own system; the page names Quolm's, so that every formatter and
    # the zip's text agree.
    string(REGEX REPLACE "mandoc: [^\n]*STYLE: operating system explicitly specified: Os Quolm[^\n]*\n?" ""
        said "${said}")
    # A failure that gave no reason is one too; mandoc fails for the words
    # above as for any.
    if(NOT said STREQUAL "" OR (NOT status EQUAL 0 AND words STREQUAL ""))
        string(REPLACE ";" " " shown "${check}")
        message(FATAL_ERROR "${shown}:\n${said}")
    endif()
endforeach()
