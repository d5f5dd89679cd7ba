# quolm_read_facts([FILE file]): the package facts (packaging/facts unless
# another is named), as QUOLM_FACT_<FIELD> with the field's name in capitals:
# QUOLM_FACT_NAME, _VERSION, _SUMMARY, _MAINTAINER, _HOMEPAGE, _LICENSE and
# _DESCRIPTION, whose lines keep their line ends.  Also QUOLM_FACT_VENDOR,
# the maintainer's name without the address, and QUOLM_FACT_SYNOPSIS, the
# summary as Debian writes it, from a small letter.  A macro, so that every
# name lands in the caller's scope.
get_filename_component(QUOLM_FACTS_DEFAULT ${CMAKE_CURRENT_LIST_DIR}/../../packaging/facts ABSOLUTE)
macro(quolm_read_facts)
    cmake_parse_arguments(_qf "" FILE "" ${ARGN})
    if(NOT _qf_FILE)
        set(_qf_FILE ${QUOLM_FACTS_DEFAULT})
    endif()
    file(STRINGS ${_qf_FILE} _qf_lines REGEX "^[^#]")
    set(_qf_field "")
    foreach(_qf_line IN LISTS _qf_lines)
        if(_qf_line MATCHES "^ (.*)$")
            string(APPEND QUOLM_FACT_${_qf_field} "\n${CMAKE_MATCH_1}")
        elseif(_qf_line MATCHES "^([A-Za-z]+): (.*)$")
            string(TOUPPER "${CMAKE_MATCH_1}" _qf_field)
            set(QUOLM_FACT_${_qf_field} "${CMAKE_MATCH_2}")
        else()
            message(FATAL_ERROR "${_qf_FILE}: not a field: ${_qf_line}")
        endif()
    endforeach()
    foreach(_qf_field IN ITEMS NAME VERSION SUMMARY MAINTAINER HOMEPAGE LICENSE DESCRIPTION)
        if(NOT DEFINED QUOLM_FACT_${_qf_field})
            message(FATAL_ERROR "${_qf_FILE}: no ${_qf_field}")
        endif()
    endforeach()
    string(REGEX REPLACE " <.*$" "" QUOLM_FACT_VENDOR "${QUOLM_FACT_MAINTAINER}")
    string(SUBSTRING "${QUOLM_FACT_SUMMARY}" 0 1 _qf_first)
    string(SUBSTRING "${QUOLM_FACT_SUMMARY}" 1 -1 _qf_rest)
    string(TOLOWER "${_qf_first}" _qf_first)
    set(QUOLM_FACT_SYNOPSIS "${_qf_first}${_qf_rest}")
endmacro()
