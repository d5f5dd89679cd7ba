# FACTS=facts RPM_RECIPE=quolm.spec PKGBUILD=PKGBUILD CONTROL=control
# DEBIAN_CHANGELOG=changelog CHANGELOG=changelog README=README.md
# BUILDING=BUILDING.md WORK=folder cmake -P facts.cmake
#
# Fails unless every recipe states the package facts (FACTS) as they are
# there: the RPM recipe, Arch's PKGBUILD, Debian's control file and
# changelog, and the project's changelog; and unless what follows from the
# version and the changelog, in the recipes and the documents, is what
# project/derive.cmake writes from them.
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS FACTS RPM_RECIPE PKGBUILD CONTROL DEBIAN_CHANGELOG CHANGELOG README BUILDING WORK)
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

holds(${RPM_RECIPE} "Name:           ${n}" "Summary:        ${QUOLM_FACT_SUMMARY}"
    "License:        ${QUOLM_FACT_LICENSE}" "URL:            ${QUOLM_FACT_HOMEPAGE}"
    "VCS:            git:${repository}" "Source0:        %{url}releases/%{version}/%{name}-%{version}.tar.gz")
# The description, right after its heading.
file(READ ${RPM_RECIPE} rpm_recipe)
string(REPLACE ";" "\n" text "${description}")
string(FIND "${rpm_recipe}" "%description\n${text}\n\n" at)
if(at EQUAL -1)
    string(APPEND faults "\n  ${RPM_RECIPE}: %description is not the facts' description")
endif()

holds(${PKGBUILD} "pkgname=${n}" "pkgdesc='${QUOLM_FACT_SUMMARY}'"
    "url='${QUOLM_FACT_HOMEPAGE}'" "license=('${QUOLM_FACT_LICENSE}')" "# Its source: ${repository}"
    "source=(\"\${url}releases/\$pkgver/\$pkgname-\$pkgver.tar.gz\"{,.asc})")

holds(${CONTROL} "Source: ${n}" "Package: ${n}" "Maintainer: ${who}" "Homepage: ${QUOLM_FACT_HOMEPAGE}"
    "Vcs-Browser: ${browser}" "Vcs-Git: ${repository}"
    "Description: ${QUOLM_FACT_SYNOPSIS}" ${debian_description})

# The changelog's newest entry is the maintainer's (derive.cmake holds its
# version, and writes Debian's from it).
quolm_read_changelog(FILE ${CHANGELOG})
if(NOT QUOLM_CHANGE_0_WHO STREQUAL who)
    string(APPEND faults "\n  ${CHANGELOG}: its newest entry is ${QUOLM_CHANGE_0_WHO}'s, not ${who}'s")
endif()

# Every version that the documents name is the facts' own: where they name
# a release's files, it is this one's.
foreach(document IN ITEMS ${README} ${BUILDING})
    file(READ ${document} text)
    string(REGEX MATCHALL "(^|[^0-9.])[0-9]+\\.[0-9]+\\.[0-9]+([^0-9]|\\.[^0-9]|$)" versions "${text}")
    list(TRANSFORM versions REPLACE "^[^0-9]*([0-9]+\\.[0-9]+\\.[0-9]+).*" "\\1")
    list(REMOVE_DUPLICATES versions)
    list(REMOVE_ITEM versions ${v})
    if(versions)
        string(APPEND faults "\n  ${document} names ${versions}, not the facts' version, ${v}")
    endif()
endforeach()

set(derived ${WORK}/derived)
file(REMOVE_RECURSE ${derived})
file(MAKE_DIRECTORY ${derived})
execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${derived} -DFACTS=${FACTS} -DCHANGELOG=${CHANGELOG}
        -DDEBIAN_CHANGELOG=${DEBIAN_CHANGELOG} -DRPM_RECIPE=${RPM_RECIPE} -DPKGBUILD=${PKGBUILD}
        -DREADME=${README} -DBUILDING=${BUILDING} -P ${CMAKE_CURRENT_LIST_DIR}/../../project/derive.cmake
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT status EQUAL 0)
    string(APPEND faults "\n  project/derive.cmake fails on them:\n${said}")
else()
    foreach(file IN ITEMS DEBIAN_CHANGELOG RPM_RECIPE PKGBUILD README BUILDING)
        get_filename_component(name ${${file}} NAME)
        file(READ ${${file}} is)
        file(READ ${derived}/${name} should)
        if(NOT is STREQUAL should)
            string(APPEND faults "\n  ${${file}} is not what cmake -P project/derive.cmake writes from the version and the changelog")
        endif()
    endforeach()
endif()

if(faults)
    message(FATAL_ERROR "The recipes and ${FACTS} disagree:${faults}")
endif()
