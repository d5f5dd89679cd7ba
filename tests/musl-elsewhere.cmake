# cmake -DSOURCE=dir -DMUSL=libdir -DOUT=dir -DGENERATOR=name -P musl-elsewhere.cmake
#
# Configures and builds Quolm into OUT where Debian's musl is hidden (a
# tmpfs over MUSL, in a user and mount namespace of its own) and a copy of
# it sits where Arch and Fedora keep theirs, usr/lib/musl/lib in a
# temporary folder, named by a musl-gcc wrapper on PATH as musl's own
# names it: Quolm must link that copy's libc.a, in the strict build of CI
# and a release (QUOLM_STRICT), which requires musl.  Without the wrapper
# the same configure must fail, naming each distribution's package.  Prints "skipped: WHY"
# where no such namespace can be made.
execute_process(COMMAND unshare -rm true RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
    message("skipped: no user and mount namespace can be made here (unshare -rm)")
    return()
endif()
# The copy in a temporary folder, not in OUT: GCC splits the paths of
# its settings file (musl-gcc.specs) at spaces, and OUT may have one.
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE copy OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(copy MATCHES "[ \t]")
    file(REMOVE_RECURSE ${copy})
    message("skipped: the temporary folder, ${copy}, has a space, which GCC's settings file cannot hold")
    return()
endif()
set(libdir ${copy}/usr/lib/musl/lib)
set(top ${OUT}/musl-elsewhere)
file(REMOVE_RECURSE ${top})

# The copy, its settings file pointing at it in place of Debian's folders.
file(STRINGS ${MUSL}/musl-gcc.specs settings NEWLINE_CONSUME)
string(REGEX MATCH "-isystem ([^ ]+)" include "${settings}")
set(include ${CMAKE_MATCH_1})
file(COPY ${MUSL}/ DESTINATION ${libdir})
file(COPY ${include}/ DESTINATION ${copy}/usr/lib/musl/include)
string(REPLACE "${MUSL}" "${libdir}" settings "${settings}")
string(REPLACE "${include}" "${copy}/usr/lib/musl/include" settings "${settings}")
file(WRITE ${libdir}/musl-gcc.specs "${settings}")
file(WRITE ${copy}/bin/musl-gcc "#!/bin/sh\nexec \"\${REALGCC:-gcc}\" \"$@\" -specs \"${libdir}/musl-gcc.specs\"\n")
file(CHMOD ${copy}/bin/musl-gcc PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# build NAME PATH: configures and builds into top/NAME with PATH, Debian's
# musl hidden; sets status and log.
function(build name path)
    execute_process(
        COMMAND unshare -rm sh -c "mount -t tmpfs none \"$0\" && PATH=\"$1\" \"$2\" -S \"$3\" -B \"$4\" -G \"$5\" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUOLM_STRICT=ON && \"$2\" --build \"$4\" --target Quolm"
            ${MUSL} "${path}" ${CMAKE_COMMAND} ${SOURCE} ${top}/${name} ${GENERATOR}
        RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    set(status ${status} PARENT_SCOPE)
    set(log "${log}" PARENT_SCOPE)
endfunction()

build(with-wrapper "${copy}/bin:$ENV{PATH}")
if(NOT status EQUAL 0)
    file(REMOVE_RECURSE ${copy})
    message(FATAL_ERROR "Quolm does not build against musl where musl-gcc names it:\n${log}")
endif()
file(STRINGS ${top}/with-wrapper/Quolm/Quolm.map taken REGEX "^[^ ]*libc\\.a\\(")
list(GET taken 0 first)
file(REMOVE_RECURSE ${copy})
if(NOT first MATCHES "^${libdir}/libc\\.a\\(")
    message(FATAL_ERROR "Quolm did not link the musl that musl-gcc names, but: ${first}")
endif()

build(without-wrapper "$ENV{PATH}")
# (CMake wraps its messages.)
string(REGEX REPLACE "[ \n]+" " " said "${log}")
if(status EQUAL 0 OR NOT said MATCHES "musl not found \\(Debian: musl-tools; Fedora: musl-gcc and musl-libc-static; Arch: musl\\), and QUOLM_REQUIRE_MUSL is on")
    message(FATAL_ERROR "Without musl, the configure did not fail naming the packages:\n${log}")
endif()
file(REMOVE_RECURSE ${top})
