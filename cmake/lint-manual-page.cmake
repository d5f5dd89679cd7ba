# cmake -DGROFF=groff -DPAGE=Quolm.1 -P lint-manual-page.cmake
# Fails on any word that groff has about the page, warnings included.
execute_process(COMMAND ${GROFF} -ww -man -z ${PAGE}
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "groff -ww -man -z ${PAGE}:\n${said}")
endif()
