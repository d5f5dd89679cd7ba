# README=README.md PAGE=Quolm.1 CASES=reading_cases.h cmake -P readme-claims.cmake
#
# What the README promises of Quolm is what the tests hold: its exit
# statuses are the manual page's, PAGE's, which the tests hold; and what it
# says a Quolm pauses, in the words "`Quolm ARGUMENT` pauses N ms", is what
# the reading table that the tests hold, CASES, says of that argument.
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS README PAGE CASES)
    set(${input} "$ENV{${input}}")
endforeach()
set(faults "")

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
    message(FATAL_ERROR "The README promises what the tests do not hold:${faults}")
endif()
