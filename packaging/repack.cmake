# CPack post-build script: each package that CPack made, unpacked and packed
# again by the tools that can give it the same bytes from any builder.  CPack
# writes the builder's umask into folder modes, the builder's names and ids
# into the archives, entries in the file system's order, and adds the
# folders' own sizes into the .deb's Installed-Size.  Here every entry gets
# mode 0755 (folders and programs) or 0644, owner root (0), the source date
# (SOURCE_DATE_EPOCH, set by the project's CPack config), and its place in
# name order.
cmake_minimum_required(VERSION 3.25)

set(epoch $ENV{SOURCE_DATE_EPOCH})

function(run)
    execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
endfunction()

# Modes from the execute bits alone, and the source date on every entry.
function(normalize tree)
    run(chmod -R u=rwX,go=rX ${tree})
    run(find ${tree} -exec touch -h -d @${epoch} {} +)
endfunction()

# The entries below `tree`, folders included, in byte order of their names.
# (LC_ALL for sort alone: this script runs inside cpack, whose next
# generator would see it, and libarchive then fails on a non-ASCII path.)
function(sorted_entries tree out)
    execute_process(COMMAND find . -mindepth 1 WORKING_DIRECTORY ${tree}
        COMMAND env LC_ALL=C sort OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" entries "${entries}")
    string(REGEX REPLACE "(^|\n)\\./" "\\1" entries "${entries}")
    string(REPLACE "\n" ";" entries "${entries}")
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# What dpkg-gencontrol would say: each file in whole KiB, rounded up, and a
# KiB for every folder, whatever the file system says a folder's size is.
function(installed_size tree out)
    file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
    set(kib 0)
    foreach(f IN LISTS files)
        if(f MATCHES "^DEBIAN(/|$)")
            continue()
        endif()
        if(IS_DIRECTORY ${tree}/${f})
            math(EXPR kib "${kib} + 1")
        else()
            file(SIZE ${tree}/${f} bytes)
            math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()
    set(${out} ${kib} PARENT_SCOPE)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    file(MAKE_DIRECTORY ${tree})
    if(package MATCHES "\\.deb$")
        run(dpkg-deb --raw-extract ${package} ${tree})
        installed_size(${tree} kib)
        file(READ ${tree}/DEBIAN/control control)
        string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
        file(WRITE ${tree}/DEBIAN/control "${control}")
        normalize(${tree})
        # dpkg-deb sorts the entries and takes SOURCE_DATE_EPOCH for the ar
        # members and as the latest time of any entry.
        run(dpkg-deb --root-owner-group -Zgzip --build ${tree} ${package})
    elseif(package MATCHES "\\.tar\\.gz$")
        run(tar -xzf ${package} -C ${tree})
        normalize(${tree})
        sorted_entries(${tree} entries)
        run(tar --create --file=${package}.tar --format=gnu --no-recursion --owner=0 --group=0
                --numeric-owner --mtime=@${epoch} --directory=${tree} ${entries})
        run(gzip -9nf ${package}.tar)
        file(RENAME ${package}.tar.gz ${package})
    elseif(package MATCHES "\\.zip$")
        run(unzip -q ${package} -d ${tree})
        normalize(${tree})
        sorted_entries(${tree} entries)
        file(REMOVE ${package})
        # -X: no uid, gid or extra times; the local times are those of TZ,
        # which the project's CPack config sets to UTC.
        execute_process(COMMAND zip -X -q -9 ${package} ${entries} WORKING_DIRECTORY ${tree}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE ${tree})
endforeach()
