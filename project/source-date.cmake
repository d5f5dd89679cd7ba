# The one date of a build: every package entry, the manual page and the
# stripped Quolm.exe carry it, so that two builds of one source agree.
#   1. SOURCE_DATE_EPOCH, when the builder sets it;
#   2. else the last commit's time, when the source folder is the top of a
#      git checkout of its own (never that of a repository around it);
#   3. else the commit's time that git archive wrote into
#      project/source-date, in a source tarball;
#   4. else the date of the top entry of project/changelog, which every
#      release writes anew.
# Sets QUOLM_SOURCE_DATE_EPOCH (seconds) and QUOLM_SOURCE_DATE_MDOC ("December
# 20, 2026", as a manual page's .Dd gives it).

find_package(Git QUIET)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(from SOURCE_DATE_EPOCH)
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
elseif(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    # Most often a checkout that another user owns ("dubious ownership").
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_VARIABLE refusal ERROR_STRIP_TRAILING_WHITESPACE)
    set(from "the last commit")
    if(NOT epoch)
        message(WARNING "git cannot read this checkout, so the source date is the changelog's:\n${refusal}")
    endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    file(STRINGS ${PROJECT_SOURCE_DIR}/project/source-date epoch REGEX "^[0-9]+$")
    set(from "the source tarball's commit")
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    # The trailer of the top entry, as Debian's tools read it:
    # " -- Name <address>  Sun, 20 Dec 2026 00:00:00 +0000"
    file(STRINGS ${PROJECT_SOURCE_DIR}/project/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^.*>  " "" date "${trailer}")
    execute_process(COMMAND env LC_ALL=C date -u -d "${date}" +%s
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "project/changelog: no date that date(1) reads in its top entry: ${trailer}")
    endif()
    set(from project/changelog)
endif()
set(QUOLM_SOURCE_DATE_EPOCH ${epoch})

# string(TIMESTAMP) reads SOURCE_DATE_EPOCH in place of the clock.
set(builder "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${QUOLM_SOURCE_DATE_EPOCH})
string(TIMESTAMP date "%m;%d;%Y" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${builder}")
if(builder STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
# The month's name in English, whatever the builder's language.
list(GET date 0 month)
list(GET date 1 day)
list(GET date 2 year)
math(EXPR month "${month} - 1")
math(EXPR day "${day}")  # no leading zero
set(months January February March April May June July August September October November December)
list(GET months ${month} month)
set(QUOLM_SOURCE_DATE_MDOC "${month} ${day}, ${year}")
message(STATUS "Source date: ${QUOLM_SOURCE_DATE_MDOC} (${QUOLM_SOURCE_DATE_EPOCH}, from ${from})")
