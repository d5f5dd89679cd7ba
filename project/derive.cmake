# cmake [-DOUT=folder [-DFACTS=file] [-DCHANGELOG=file] [-DDEBIAN_CHANGELOG=file]
#       [-DRPM_RECIPE=file] [-DPKGBUILD=file] [-DREADME=file] [-DBUILDING=file]
#       [-DKEY=file] [-DDEBIAN_KEY=file]] -P project/derive.cmake
#
# Writes what follows from the version in project/facts, the entries of
# project/changelog and the release key, project/signing-key.asc, where
# each reader of them looks: Debian's changelog, the RPM recipe's version
# and %changelog, the PKGBUILD's pkgver and pkgrel, and each version named
# in README.md and BUILDING.md, which name the release before until this
# runs; and the key's copy in Debian's recipe (debian/upstream), its
# fingerprint in the PKGBUILD's validpgpkeys and in the documents, where
# each run of 40 hexadecimal digits in capitals is one.  A release is the
# facts' version, an entry for it in the changelog, and this; a new key is
# the key, and this.
# With OUT, each goes there, by its file's name, instead of in place,
# written from the files named (the tree's where none is), to be compared
# (test facts).  Needs Python 3, for the key's fingerprint.
cmake_minimum_required(VERSION 3.25)
get_filename_component(top ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
include(${top}/project/info.cmake)
foreach(file IN ITEMS FACTS=project/facts CHANGELOG=project/changelog
                      DEBIAN_CHANGELOG=packaging/recipes/debian/changelog RPM_RECIPE=packaging/recipes/quolm.spec
                      PKGBUILD=packaging/recipes/arch/PKGBUILD README=README.md BUILDING=BUILDING.md
                      KEY=project/signing-key.asc DEBIAN_KEY=packaging/recipes/debian/upstream/signing-key.asc)
    string(REGEX MATCH "^[^=]+" name "${file}")
    string(REGEX REPLACE "^[^=]+=" "" path "${file}")
    if(NOT ${name})
        set(${name} ${top}/${path})
    endif()
    set(${name}_IN_TREE ${path})
endforeach()
quolm_read_facts(FILE ${FACTS})
quolm_read_changelog(FILE ${CHANGELOG})
set(v ${QUOLM_FACT_VERSION})
set(n ${QUOLM_FACT_NAME})
if(NOT QUOLM_CHANGE_0_VERSION STREQUAL v)
    message(FATAL_ERROR "project/changelog's newest entry is for ${QUOLM_CHANGE_0_VERSION}, "
                        "not project/facts' version, ${v}: write its entry first")
endif()
# write(NAME TEXT): the file of NAME (RPM_RECIPE, say), in place or in OUT.
function(write name text)
    if(OUT)
        get_filename_component(file ${${name}} NAME)
        file(WRITE ${OUT}/${file} "${text}")
    else()
        file(WRITE ${top}/${${name}_IN_TREE} "${text}")
    endif()
endfunction()

# Debian's changelog: each entry of the project's, its version that of
# Debian's first package of it.
set(debian "")
set(rpm "")
math(EXPR last "${QUOLM_CHANGES} - 1")
foreach(i RANGE ${last})
    set(version ${QUOLM_CHANGE_${i}_VERSION})
    set(text "${QUOLM_CHANGE_${i}_TEXT}")
    set(who "${QUOLM_CHANGE_${i}_WHO}")
    set(date "${QUOLM_CHANGE_${i}_DATE}")
    if(i GREATER 0)
        string(APPEND debian "\n")
        string(APPEND rpm "\n")
    endif()
    string(APPEND debian "${n} (${version}-1) unstable; urgency=medium\n\n${text}\n\n -- ${who}  ${date}\n")
    # rpm's: "* Sun Dec 20 2026 Name <address> - VERSION-1", and the items
    # as "- ", their lines after the first two spaces in.
    if(NOT date MATCHES "^([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
        message(FATAL_ERROR "project/changelog: ${version}'s date is not as Debian writes one: ${date}")
    endif()
    set(weekday ${CMAKE_MATCH_1})
    set(day ${CMAKE_MATCH_2})
    set(month ${CMAKE_MATCH_3})
    set(year ${CMAKE_MATCH_4})
    # Two digits, as rpm writes a day: Debian's may have one or two.
    string(REGEX REPLACE "^0" "" day "${day}")
    if(day LESS 10)
        set(day 0${day})
    endif()
    string(REGEX REPLACE "(^|\n)  \\* " "\\1- " items "${text}")
    string(REGEX REPLACE "(^|\n)    " "\\1  " items "${items}")
    string(APPEND rpm "* ${weekday} ${month} ${day} ${year} ${who} - ${version}-1\n${items}\n")
endforeach()

# The version that the documents name until now: Debian's changelog's, as
# this wrote it last.
file(STRINGS ${DEBIAN_CHANGELOG} head LIMIT_COUNT 1)
string(REGEX REPLACE "^[^ ]+ \\(([^)]+)-[0-9]+\\).*" "\\1" before "${head}")
write(DEBIAN_CHANGELOG "${debian}")

file(READ ${RPM_RECIPE} recipe)
string(REGEX REPLACE "\nVersion:( +)[^\n]*" "\nVersion:\\1${v}" recipe "${recipe}")
string(REGEX REPLACE "\n%changelog\n.*" "\n%changelog\n${rpm}" recipe "${recipe}")
write(RPM_RECIPE "${recipe}")

# The key: Debian's copy, for uscan, and its fingerprint, which makepkg
# and the README's lines take a signature by.
find_program(python NAMES python3 python REQUIRED)
execute_process(COMMAND ${python} ${CMAKE_CURRENT_LIST_DIR}/key-fingerprint ${KEY}
    OUTPUT_VARIABLE fingerprint OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT fingerprint MATCHES "^[0-9A-F]+$")
    message(FATAL_ERROR "${KEY}: no fingerprint read: ${fingerprint}")
endif()
file(READ ${KEY} key)
write(DEBIAN_KEY "${key}")

file(READ ${PKGBUILD} pkgbuild)
string(REGEX REPLACE "\npkgver=[^\n]*" "\npkgver=${v}" pkgbuild "${pkgbuild}")
string(REGEX REPLACE "\npkgrel=[^\n]*" "\npkgrel=1" pkgbuild "${pkgbuild}")
string(REGEX REPLACE "\nvalidpgpkeys=[^\n]*" "\nvalidpgpkeys=('${fingerprint}')" pkgbuild "${pkgbuild}")
write(PKGBUILD "${pkgbuild}")

# Each version in a document, where a digit or a dot neither comes before
# it nor after it; and each fingerprint, the key's.
string(REPLACE "." "\\." pattern "${before}")
foreach(document IN ITEMS README BUILDING)
    file(READ ${${document}} text)
    string(REGEX REPLACE "(^|[^0-9.])${pattern}([^0-9]|\\.[^0-9]|$)" "\\1${v}\\2" text "${text}")
    # Twice, for two in a row that share the character between them.
    string(REGEX REPLACE "(^|[^0-9.])${pattern}([^0-9]|\\.[^0-9]|$)" "\\1${v}\\2" text "${text}")
    string(REPEAT "[0-9A-F]" 40 digits)
    string(REGEX REPLACE "(^|[^0-9A-Za-z])${digits}([^0-9A-Za-z]|$)" "\\1${fingerprint}\\2" text "${text}")
    write(${document} "${text}")
endforeach()
