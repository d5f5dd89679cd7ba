# FACTS=facts RPM_RECIPE=quolm.spec PKGBUILD=PKGBUILD CONTROL=control
# DEBIAN_CHANGELOG=changelog CHANGELOG=changelog README=README.md
# BUILDING=BUILDING.md KEY=signing-key.asc DEBIAN_KEY=signing-key.asc
# WORK=folder [PROJECT=folder] [RPMSPEC=rpmspec] cmake -P facts.cmake
#
# Fails unless every recipe states the package facts (FACTS) as they are
# there: the RPM recipe, Arch's PKGBUILD, Debian's control file and
# changelog, and the project's changelog, as lines and as rpm and makepkg
# read them; and unless what follows from the
# version, the changelog and the key (KEY), in the recipes and the
# documents (Debian's copy of the key, DEBIAN_KEY, among them), is what
# project/derive.cmake writes from them; and that what it writes of an
# entry before a month's 10th is dated as rpm dates it, and what it writes
# from recipes of another version, release and key is the same.  PROJECT holds
# derive.cmake (project/, unless a fault gives another).
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS FACTS RPM_RECIPE PKGBUILD CONTROL DEBIAN_CHANGELOG CHANGELOG README BUILDING KEY DEBIAN_KEY
                      WORK PROJECT RPMSPEC)
    set(${input} "$ENV{${input}}")
endforeach()
if(NOT PROJECT)
    set(PROJECT ${CMAKE_CURRENT_LIST_DIR}/../../project)
endif()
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

# As each tool reads its recipe: makepkg sources the PKGBUILD in bash, so
# the value that a variable ends with is the one that counts; rpm expands
# the recipe's macros (rpmspec, where RPMSPEC names it), and its release is
# the first package's of the version, as Debian's changelog has it.
set(should "${n}\n${v}\n1\n${QUOLM_FACT_SUMMARY}\n${QUOLM_FACT_HOMEPAGE}\n${QUOLM_FACT_LICENSE}\n")
# read_as(TOOL FILE COMMAND...): what the command, TOOL's reading of FILE,
# prints is the facts' name, version, release, summary, homepage and licence.
function(read_as tool file)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE read RESULT_VARIABLE status ERROR_VARIABLE said)
    if(NOT status EQUAL 0)
        set(faults "${faults}\n  ${tool} cannot read ${file}: ${said}" PARENT_SCOPE)
    elseif(NOT read STREQUAL should)
        string(REPLACE "\n" ", " read "${read}")
        string(REPLACE "\n" ", " shown "${should}")
        set(faults "${faults}\n  ${tool} reads ${file} as ${read}not ${shown}the facts' name, version, release, summary, homepage and licence" PARENT_SCOPE)
    endif()
endfunction()
find_program(bash NAMES bash REQUIRED)
read_as(makepkg ${PKGBUILD} ${bash} -c
    "source \"$1\" && printf '%s\\n' \"$pkgname\" \"$pkgver\" \"$pkgrel\" \"$pkgdesc\" \"$url\" \"\${license[*]}\""
    _ ${PKGBUILD})
if(RPMSPEC)
    read_as(rpm ${RPM_RECIPE} ${RPMSPEC} -q --srpm --define "dist %{nil}"
        --qf "%{name}\\n%{version}\\n%{release}\\n%{summary}\\n%{url}\\n%{license}\\n" ${RPM_RECIPE})
else()
    message(STATUS "No rpmspec: rpm's reading of ${RPM_RECIPE} is not checked")
endif()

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

# derive(FOLDER CHANGELOG [VAR=file...]): what project/derive.cmake writes
# from the changelog (and the files given in place of the recipes), in the
# folder; status and said, what it ended with.
function(derive folder changelog)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    set(inputs DEBIAN_CHANGELOG=${DEBIAN_CHANGELOG} RPM_RECIPE=${RPM_RECIPE} PKGBUILD=${PKGBUILD}
               DEBIAN_KEY=${DEBIAN_KEY} ${ARGN})
    list(TRANSFORM inputs PREPEND -D)
    execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${folder} -DFACTS=${FACTS} -DCHANGELOG=${changelog}
            ${inputs} -DREADME=${README} -DBUILDING=${BUILDING} -DKEY=${KEY}
            -P ${PROJECT}/derive.cmake
        RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    set(status ${status} PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()
set(derived ${WORK}/derived)
file(REMOVE_RECURSE ${WORK}/stale)
derive(${derived} ${CHANGELOG})
set(derived_status ${status})
if(NOT status EQUAL 0)
    string(APPEND faults "\n  project/derive.cmake fails on them:\n${said}")
else()
    foreach(file IN ITEMS DEBIAN_CHANGELOG RPM_RECIPE PKGBUILD README BUILDING DEBIAN_KEY)
        get_filename_component(name ${${file}} NAME)
        file(READ ${${file}} is)
        file(READ ${derived}/${name} should)
        if(NOT is STREQUAL should)
            string(APPEND faults "\n  ${${file}} is not what cmake -P project/derive.cmake writes from the version, the changelog and the key")
        endif()
    endforeach()
endif()

# What it writes of the version, the release and the key follows from the
# facts, the changelog and the key alone, never from what a recipe held
# before (makepkg reads pkgver, pkgrel and validpgpkeys, rpm Version): from
# recipes of another version, release and key, it writes the same.
set(stale "")
foreach(edit IN ITEMS "PKGBUILD|\npkgver=[^\n]*|\npkgver=0.0.1" "PKGBUILD|\npkgrel=[^\n]*|\npkgrel=3"
        "PKGBUILD|\nvalidpgpkeys=[^\n]*|\nvalidpgpkeys=('0000000000000000000000000000000000000000')"
        "RPM_RECIPE|\nVersion:( +)[^\n]*|\nVersion:\\10.0.1" "DEBIAN_KEY|\n[A-Za-z0-9+/=]+\n|\nAAAA\n")
    string(REPLACE "|" ";" edit "${edit}")
    list(GET edit 0 file)
    list(GET edit 1 regex)
    list(GET edit 2 replacement)
    get_filename_component(name ${${file}} NAME)
    if(NOT EXISTS ${WORK}/stale/${name})
        file(READ ${${file}} text)
        list(APPEND stale ${file}=${WORK}/stale/${name})
    else()
        file(READ ${WORK}/stale/${name} text)
    endif()
    string(REGEX REPLACE "${regex}" "${replacement}" text "${text}")
    file(WRITE ${WORK}/stale/${name} "${text}")
endforeach()
derive(${WORK}/stale/derived ${CHANGELOG} ${stale})
if(NOT derived_status EQUAL 0)
elseif(NOT status EQUAL 0)
    string(APPEND faults "\n  project/derive.cmake fails on recipes of another version:\n${said}")
else()
    foreach(file IN ITEMS RPM_RECIPE PKGBUILD DEBIAN_KEY)
        get_filename_component(name ${${file}} NAME)
        file(READ ${derived}/${name} from_tree)
        file(READ ${WORK}/stale/derived/${name} from_stale)
        if(NOT from_stale STREQUAL from_tree)
            string(APPEND faults "\n  project/derive.cmake writes ${name} otherwise from one of another version, release or key")
        endif()
    endforeach()
endif()

# The changelog with its newest entry on the 4th, as Debian's changelog and
# date -R write it, and an older one on the 9th in one digit, as Debian's
# format allows: rpm's heading of each entry dates it as rpm dates one,
# "Mon Jan 04 2027", "Wed Dec 09 2026", the day in two digits.
file(READ ${CHANGELOG} text)
string(REGEX REPLACE "\n -- ([^\n]*)  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ " "\n -- \\1  Mon, 04 Jan 2027 "
    text "${text}")
string(APPEND text "\n${QUOLM_FACT_NAME} (0.9.9) unstable; urgency=medium\n\n  * An older entry.\n\n -- ${who}  Wed, 9 Dec 2026 00:00:00 +0000\n")
file(WRITE ${WORK}/day/changelog "${text}")
derive(${WORK}/day/derived ${WORK}/day/changelog)
if(status EQUAL 0)
    quolm_read_changelog(FILE ${WORK}/day/changelog)
    get_filename_component(name ${RPM_RECIPE} NAME)
    file(READ ${WORK}/day/derived/${name} recipe)
    string(REGEX MATCHALL "\n\\* [A-Z][a-z][a-z] [A-Z][a-z][a-z] [^ ]+ [0-9]+ " headings "${recipe}")
    list(LENGTH headings count)
    math(EXPR last "${QUOLM_CHANGES} - 1")
    foreach(i RANGE ${last})
        string(REGEX REPLACE "^([A-Z][a-z][a-z]), 0?([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) .*" "\\1 \\3 \\2 \\4"
            date "${QUOLM_CHANGE_${i}_DATE}")
        string(REGEX REPLACE " ([0-9]) ([0-9]+)$" " 0\\1 \\2" date "${date}")
        set(heading "no heading")
        if(i LESS count)
            list(GET headings ${i} heading)
            string(STRIP "${heading}" heading)
        endif()
        if(NOT heading STREQUAL "* ${date}")
            string(APPEND faults "\n  ${RPM_RECIPE}: rpm's changelog dates ${QUOLM_CHANGE_${i}_VERSION} \"${heading}\", not \"* ${date}\"")
        endif()
    endforeach()
endif()

if(faults)
    message(FATAL_ERROR "The recipes and ${FACTS} disagree:${faults}")
endif()
