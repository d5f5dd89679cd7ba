# README=README.md BUILDING=BUILDING.md CONTROL=control cmake -P documents.cmake
#
# What the documents each list, where another lists it too: the Debian
# packages that README's build installs are BUILDING's, and man-db, which
# its `man Quolm` needs; BUILDING's are what Debian's recipe builds with
# (CONTROL's Build-Depends, less debhelper), and g++, gzip and git, which
# Debian's own build has already (build-essential, and the checkout it
# builds from).
cmake_minimum_required(VERSION 3.25)
foreach(input IN ITEMS README BUILDING CONTROL)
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

if(faults)
    message(FATAL_ERROR "The documents' lists disagree:${faults}")
endif()
