# The one date of a build: every package entry, the manual page and the
# stripped Quolm.exe carry it, so that two builds of one source agree.
#   1. SOURCE_DATE_EPOCH, when the builder sets it;
#   2. else the last commit's time, when the source folder is the top of a
#      git checkout of its own (never that of a repository around it);
#   3. else the date of the top entry of packaging/changelog, which every
#      release writes anew.
# Sets QUOLM_SOURCE_DATE_EPOCH (seconds) and QUOLM_SOURCE_DATE_MDOC ("December
# 20, 2026", as a manual page's .Dd gives it).

set(QUOLM_SOURCE_DATE_EPOCH "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(QUOLM_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    set(from "SOURCE_DATE_EPOCH")
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status
            ERROR_VARIABLE refusal ERROR_STRIP_TRAILING_WHITESPACE)
        if(NOT status EQUAL 0 AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
            # Most often a checkout that another user owns ("dubious ownership").
            message(WARNING "git cannot read this checkout, so the source date is the changelog's:\n${refusal}")
        endif()
        file(REAL_PATH "${PROJECT_SOURCE_DIR}" here)
        if(status EQUAL 0 AND NOT top STREQUAL "")
            file(REAL_PATH "${top}" top)
        endif()
        if(status EQUAL 0 AND top STREQUAL here)
            execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE QUOLM_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            set(from "the last commit")
        endif()
    endif()
endif()

set(months January February March April May June July August September October November December)

if(NOT QUOLM_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    # The trailer line of the top entry, as Debian's tools read it:
    # " -- Name <address>  Sun, 20 Dec 2026 00:00:00 +0000"
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
    if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "packaging/changelog: no date in its top entry's trailer: ${trailer}")
    endif()
    set(d ${CMAKE_MATCH_1})
    set(mon ${CMAKE_MATCH_2})
    set(y ${CMAKE_MATCH_3})
    math(EXPR clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
    math(EXPR zone "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
    set(m 0)
    foreach(name IN LISTS months)
        math(EXPR m "${m} + 1")
        string(SUBSTRING ${name} 0 3 short)
        if(short STREQUAL mon)
            break()
        endif()
    endforeach()
    # Days from 1970-01-01 to that day in the proleptic Gregorian calendar,
    # counted from a year that starts in March (H. Hinnant's days_from_civil).
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
        math(EXPR mp "${m} + 9")
    else()
        math(EXPR mp "${m} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR QUOLM_SOURCE_DATE_EPOCH "(${era} * 146097 + ${doe} - 719468) * 86400 + ${clock} - ${zone}")
    set(from "packaging/changelog")
endif()

# string(TIMESTAMP) reads SOURCE_DATE_EPOCH in place of the clock.
set(builder_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${QUOLM_SOURCE_DATE_EPOCH})
string(TIMESTAMP month "%m" UTC)
string(TIMESTAMP day "%d" UTC)
string(TIMESTAMP year "%Y" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${builder_epoch}")
if(builder_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
math(EXPR month "${month} - 1")
math(EXPR day "${day}")  # no leading zero
list(GET months ${month} month)
set(QUOLM_SOURCE_DATE_MDOC "${month} ${day}, ${year}")
message(STATUS "Source date: ${QUOLM_SOURCE_DATE_MDOC} (${QUOLM_SOURCE_DATE_EPOCH}, from ${from})")
