# FACTS=facts RPM_RECIPE=quolm.spec PKGBUILD=PKGBUILD CONTROL=control
# DEBIAN_CHANGELOG=changelog CHANGELOG=changelog cmake -P facts.cmake
#
# Fails unless every recipe states the package facts (project/facts, or
# FACTS) as they are there: the RPM recipe, Arch's PKGBUILD, Debian's
# control file and changelog, and the project's changelog.
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS FACTS RPM_RECIPE PKGBUILD CONTROL DEBIAN_CHANGELOG CHANGELOG)
    set(${input} "$ENV{${input}}")
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../../project/info.cmake)
quolm_read_facts(FILE ${FACTS})

set(faults "")
# holds(FILE LINE...): each LINE is a whole line of FILE.
function(holds file)
    file(READ ${file} text)
    foreach(line IN LISTS ARGN)
        string(FIND "\n${text}" "\n${line}\n" at)
        if(at EQUAL -1)
            set(faults "${faults}\n  ${file} lacks the line: ${line}" PARENT_SCOPE)
            set(faults "${faults}\n  ${file} lacks the line: ${line}")
        endif()
    endforeach()
endfunction()

set(n ${QUOLM_FACT_NAME})
set(v ${QUOLM_FACT_VERSION})
set(who "${QUOLM_FACT_MAINTAINER}")
string(REPLACE "\n" ";" description "${QUOLM_FACT_DESCRIPTION}")
set(debian_description "")
foreach(line IN LISTS description)
    list(APPEND debian_description " ${line}")
endforeach()

# Where the source is: the repository, and each release's tarball, at
# HOMEPAGE/releases/VERSION/ as the README says.
set(repository ${QUOLM_FACT_REPOSITORY})
string(REGEX REPLACE "\\.git$" "" browser "${repository}")

holds(${RPM_RECIPE} "Name:           ${n}" "Version:        ${v}" "Summary:        ${QUOLM_FACT_SUMMARY}"
    "License:        ${QUOLM_FACT_LICENSE}" "URL:            ${QUOLM_FACT_HOMEPAGE}"
    "VCS:            git:${repository}" "Source0:        %{url}releases/%{version}/%{name}-%{version}.tar.gz")
# The description, and the newest changelog entry, each right after its heading.
file(READ ${RPM_RECIPE} rpm_recipe)
string(REPLACE ";" "\n" text "${description}")
string(FIND "${rpm_recipe}" "%description\n${text}\n\n" at)
if(at EQUAL -1)
    string(APPEND faults "\n  ${RPM_RECIPE}: %description is not the facts' description")
endif()
if(NOT rpm_recipe MATCHES "%changelog\n\\* [A-Z][a-z][a-z] [A-Z][a-z][a-z] [0-9][0-9] [0-9]+ ([^\n]*) - ([^\n]*)-1\n")
    string(APPEND faults "\n  ${RPM_RECIPE}: %changelog has no entry first")
elseif(NOT CMAKE_MATCH_1 STREQUAL who OR NOT CMAKE_MATCH_2 STREQUAL v)
    string(APPEND faults "\n  ${RPM_RECIPE}: its newest %changelog entry is ${CMAKE_MATCH_1}'s for ${CMAKE_MATCH_2}")
endif()

holds(${PKGBUILD} "pkgname=${n}" "pkgver=${v}" "pkgdesc='${QUOLM_FACT_SUMMARY}'"
    "url='${QUOLM_FACT_HOMEPAGE}'" "license=('${QUOLM_FACT_LICENSE}')" "# Its source: ${repository}"
    "source=(\"\${url}releases/\$pkgver/\$pkgname-\$pkgver.tar.gz\")")

holds(${CONTROL} "Source: ${n}" "Package: ${n}" "Maintainer: ${who}" "Homepage: ${QUOLM_FACT_HOMEPAGE}"
    "Vcs-Browser: ${browser}" "Vcs-Git: ${repository}"
    "Description: ${QUOLM_FACT_SYNOPSIS}" ${debian_description})

# Each changelog's newest entry: its first line names the version, its
# trailer the maintainer.
foreach(entry IN ITEMS "${DEBIAN_CHANGELOG}|${n} \\(${v}-[0-9]+\\) " "${CHANGELOG}|${n} \\(${v}\\) ")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 first)
    file(STRINGS ${file} lines)
    list(GET lines 0 head)
    if(NOT head MATCHES "^${first}")
        string(APPEND faults "\n  ${file}: its newest entry is not for ${n} ${v}: ${head}")
    endif()
    foreach(line IN LISTS lines)
        if(line MATCHES "^ -- (.*)  ")
            if(NOT CMAKE_MATCH_1 STREQUAL who)
                string(APPEND faults "\n  ${file}: its newest entry is ${CMAKE_MATCH_1}'s, not ${who}'s")
            endif()
            break()
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "The recipes and ${FACTS} disagree:${faults}")
endif()
