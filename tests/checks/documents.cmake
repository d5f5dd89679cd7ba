# README=README.md BUILDING=BUILDING.md CONTROL=control PAGE=Quolm.1
# CASES=reading_cases.h cmake -P documents.cmake
#
# What the documents each list, where another lists it too: the Debian
# packages that README's build installs are BUILDING's, and man-db, which
# its `man Quolm` needs; BUILDING's are what Debian's recipe builds with
# (CONTROL's Build-Depends, less debhelper), and g++, gzip and git, which
# Debian's own build has already (build-essential, and the checkout it
# builds from).  README's list of where Quolm runs is BUILDING's, and its
# exit statuses the manual page's, PAGE's.  And what README says a Quolm
# pauses, in the words "`Quolm ARGUMENT` pauses N ms", is what the reading
# table that the tests hold, CASES, says of that argument.
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS README BUILDING CONTROL PAGE CASES)
    set(${input} "$ENV{${input}}")
endforeach()
set(faults "")

# installs(FILE OUT): the packages of FILE's first apt-get install.
function(installs file out)
    file(READ ${file} text)
    string(REPLACE "\\\n" " " text "${text}")
    if(NOT text MATCHES "apt-get install -y ([^&\n]+)")
        message(FATAL_ERROR "${file} has no apt-get install -y")
    endif()
    string(STRIP "${CMAKE_MATCH_1}" packages)
    string(REGEX REPLACE " +" ";" packages "${packages}")
    list(SORT packages)
    set(${out} "${packages}" PARENT_SCOPE)
endfunction()
# differ(WHAT A B): a fault where the lists A and B differ.
function(differ what a b)
    set(more ${${a}})
    set(less ${${b}})
    list(REMOVE_ITEM more ${${b}})
    list(REMOVE_ITEM less ${${a}})
    if(more OR less)
        string(REPLACE ";" " " more "${more}")
        string(REPLACE ";" " " less "${less}")
        set(faults "${faults}\n  ${what}: more: ${more}; less: ${less}" PARENT_SCOPE)
    endif()
endfunction()

installs(${README} readme)
installs(${BUILDING} building)
set(expected ${building} man-db)
differ("${README} installs other packages than ${BUILDING} and man-db" readme expected)

file(READ ${CONTROL} control)
if(NOT control MATCHES "\nBuild-Depends: ([^\n]*(\n [^\n]*)*)")
    message(FATAL_ERROR "${CONTROL} has no Build-Depends")
endif()
string(REGEX REPLACE "\\([^)]*\\)" "" depends "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ \n,]+" ";" depends "${depends}")
list(REMOVE_ITEM depends debhelper-compat "")
list(APPEND depends g++ gzip git)
differ("${BUILDING} installs other packages than ${CONTROL}'s Build-Depends and g++, gzip and git" building depends)

# section(FILE HEADING OUT): FILE's section under "## HEADING", to the next,
# its semicolons as another character, which lists of CMake's can hold.
string(ASCII 31 semicolon)
function(section file heading out)
    file(READ ${file} text)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(FIND "${text}" "\n## ${heading}\n" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "${file} has no section ${heading}")
    endif()
    string(SUBSTRING "${text}" ${start} -1 text)
    string(SUBSTRING "${text}" 1 -1 text)
    string(FIND "${text}" "\n## " end)
    string(SUBSTRING "${text}" 0 ${end} text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
section(${README} "Where it runs" text)
string(REGEX MATCHALL "\n- [^\n]+" readme_platforms "${text}")
list(TRANSFORM readme_platforms REPLACE "^\n- " "")
section(${BUILDING} "Where it runs, and how each is checked" text)
string(REGEX MATCHALL "\n\\| [^|\n]+ \\|" building_platforms "${text}")
list(TRANSFORM building_platforms REPLACE "^\n\\| (.*) \\|$" "\\1")
list(REMOVE_ITEM building_platforms platform)
if(NOT readme_platforms STREQUAL building_platforms)
    differ("${README} lists other platforms than ${BUILDING}" readme_platforms building_platforms)
    if(NOT faults MATCHES "other platforms")
        string(APPEND faults "\n  ${README} lists the platforms in another order than ${BUILDING}")
    endif()
endif()

section(${README} "Usage" text)
string(REGEX MATCHALL "\n\\| [0-9][^|]* \\|" readme_statuses "${text}")
list(TRANSFORM readme_statuses REPLACE "^\n\\| (.*) \\|$" "\\1")
file(READ ${PAGE} page)
string(REGEX REPLACE ".*\n\\.Sh EXIT STATUS\n" "" page "${page}")
string(REGEX REPLACE "\n\\.El\n.*" "" page "${page}")
string(REGEX MATCHALL "\n\\.It [^\n]+" page_statuses "${page}")
list(TRANSFORM page_statuses REPLACE "^\n\\.It " "")
if(NOT readme_statuses STREQUAL page_statuses)
    string(APPEND faults "\n  ${README} gives the exit statuses ${readme_statuses}, ${PAGE} ${page_statuses}")
endif()

# The reading table's rows: {"argument", delay}, the argument plain text.
file(STRINGS ${CASES} rows REGEX "^ *\\{\"[^\"\\]*\", [0-9a-z]+")
file(READ ${README} text)
string(REGEX MATCHALL "`Quolm [^`]*` pauses [0-9]+ ms" claims "${text}")
foreach(claim IN LISTS claims)
    string(REGEX MATCH "^`Quolm ([^`]*)` pauses ([0-9]+) ms$" claim "${claim}")
    set(argument "${CMAKE_MATCH_1}")
    set(said "${CMAKE_MATCH_2}")
    set(row "")
    foreach(candidate IN LISTS rows)
        if(candidate MATCHES "^ *\\{\"([^\"]*)\", ([0-9a-z]+)(, true)?\\}" AND CMAKE_MATCH_1 STREQUAL argument)
            set(row "${CMAKE_MATCH_2}")
        endif()
    endforeach()
    if(row STREQUAL "")
        string(APPEND faults "\n  ${README} says what `Quolm ${argument}` pauses, which ${CASES} has no row for")
    elseif(NOT row STREQUAL said)
        string(APPEND faults "\n  ${README} says `Quolm ${argument}` pauses ${said} ms, ${CASES} ${row}")
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "The documents disagree:${faults}")
endif()
