# Linux: Sleep from platform/posix/, with what Linux adds before its waits
# (before_wait.h, from this folder), and how the program is linked.  Sets
# QUOLM_LIBC to what it was linked with, for the tests and the bench: musl,
# glibc (static) or dynamic.
#
# Statically by default, because a dynamic loader reads the environment
# (LD_*) and opens libraries before main runs.  Against musl wherever
# Debian's is installed and the compiler is GCC, because glibc's static
# start-up still probes the processor, reads /proc/self/exe, the random pool
# and tunables from the environment; musl's only sets the thread pointer.

target_sources(quolm_sleep INTERFACE ${CMAKE_CURRENT_LIST_DIR}/../posix/Sleep.cpp)
target_include_directories(quolm_sleep INTERFACE ${CMAKE_CURRENT_LIST_DIR})

# GNU objcopy, from the binutils that link the program: llvm-objcopy, which
# CMake picks beside clang, refuses a static glibc program's IRELATIVE
# relocations (".rela.plt is not a symbol table").
find_program(QUOLM_OBJCOPY NAMES ${CMAKE_LIBRARY_ARCHITECTURE}-objcopy objcopy
    DOC "GNU objcopy (Debian: binutils)")

# The program in as few pages as it needs: Debian's binutils give the code a
# segment of its own (-z separate-code), padded to whole pages, in a program
# whose code and constants fit in two pages together; code that nothing calls,
# and unwind tables for a program that never unwinds, go too (on ARM, C++
# code with exceptions on would also bring libgcc's unwinder).  The bench's
# floor is laid out the same way.  (A dynamic build is left as the
# distribution lays programs out.)
add_library(quolm_layout INTERFACE)

if(NOT QUOLM_STATIC)
    set(QUOLM_LIBC dynamic CACHE INTERNAL "")
else()
    target_link_options(quolm_runtime INTERFACE -static)
    # (-fno-unwind-tables too: GCC for aarch64 makes them by default.)
    target_compile_options(quolm_layout INTERFACE -ffunction-sections -fdata-sections
        -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-exceptions)
    target_link_options(quolm_layout INTERFACE -Wl,-z,noseparate-code -Wl,--gc-sections)
    target_link_libraries(quolm_runtime INTERFACE quolm_layout)

    # Debian keeps musl for each architecture beside its glibc multiarch
    # folder: /usr/lib/x86_64-linux-musl for /usr/lib/x86_64-linux-gnu,
    # arm-linux-musleabihf for arm-linux-gnueabihf, but mips64el-linux-musl
    # for mips64el-linux-gnuabi64.  Fedora and Arch keep it elsewhere, and
    # their musl-gcc, musl's own wrapper, names the place: it runs GCC with
    # -specs "LIBDIR/musl-gcc.specs", beside LIBDIR/libc.a.
    string(REGEX REPLACE "-linux-gnu(abi64$)?" "-linux-musl" musl_arch "${CMAKE_LIBRARY_ARCHITECTURE}")
    set(musl_libdir /usr/lib/${musl_arch})
    if(NOT CMAKE_CROSSCOMPILING AND NOT EXISTS ${musl_libdir}/musl-gcc.specs)
        find_program(QUOLM_MUSL_GCC musl-gcc DOC "musl's wrapper of GCC, which names where musl is")
        if(QUOLM_MUSL_GCC)
            file(STRINGS ${QUOLM_MUSL_GCC} wrapper REGEX "-specs")
            if(wrapper MATCHES "-specs \"?([^\" ]+)/musl-gcc\\.specs")
                set(musl_libdir ${CMAKE_MATCH_1})
            endif()
        endif()
    endif()
    find_file(QUOLM_MUSL_SPECS musl-gcc.specs
        PATHS ${musl_libdir}
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
        DOC "musl-gcc.specs, musl's settings for the GCC driver (Debian: musl-tools, or musl-dev on another architecture; Fedora: musl-gcc and musl-libc-static; Arch: musl)")

    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND EXISTS "${QUOLM_MUSL_SPECS}")
        set(QUOLM_LIBC musl CACHE INTERNAL "")
        # musl-gcc.specs gives musl's headers, start-up files and libc in
        # place of glibc's, and with them no C++ headers: the program's
        # sources include C headers only.
        target_compile_options(quolm_runtime INTERFACE -specs=${QUOLM_MUSL_SPECS})
        target_link_options(quolm_runtime INTERFACE -specs=${QUOLM_MUSL_SPECS})
        # RELRO asks the dynamic loader to make the relocated data read-only
        # once it has started the program.  A static program has no loader,
        # and musl's static start-up does not do it either (the data stays
        # rw- through a pause in /proc/PID/maps): it would protect nothing
        # and cost a page.  glibc's static start-up does apply it, so it
        # stays there.
        target_link_options(quolm_layout INTERFACE -Wl,-z,norelro)
        # On i386, musl's start-up less its way into the kernel through the
        # vDSO (i386-start.c says why).
        if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$")
            target_sources(quolm_runtime INTERFACE ${CMAKE_CURRENT_LIST_DIR}/i386-start.c)
            target_link_options(quolm_runtime INTERFACE -Wl,--wrap=__libc_start_main)
        endif()
        # libgcc: the compiler's own helpers, such as division where the
        # processor has none (32-bit ARM).
        string(REGEX REPLACE "[.+*?^$()|]" "\\\\\\0" musl_libdir_regex "${musl_libdir}")
        set_target_properties(quolm_runtime PROPERTIES QUOLM_ARCHIVES "^${musl_libdir_regex}/libc\\.a$|/libgcc\\.a$")
    else()
        set(QUOLM_LIBC glibc CACHE INTERNAL "")
        if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            set(why "musl is linked with GCC only")
        elseif(CMAKE_CROSSCOMPILING)
            set(why "musl not found in /usr/lib/${musl_arch} (Debian: musl-dev for the target's architecture)")
        else()
            set(why "musl not found (Debian: musl-tools; Fedora: musl-gcc and musl-libc-static; Arch: musl)")
        endif()
        if(QUOLM_REQUIRE_MUSL)
            message(FATAL_ERROR "${why}, and QUOLM_REQUIRE_MUSL is on")
        endif()
        message(STATUS "${why}: Quolm links glibc statically")
        set_target_properties(quolm_runtime PROPERTIES QUOLM_ARCHIVES "/lib(c|gcc|gcc_eh)\\.a$")
    endif()
endif()

# A GNU build-id note, or none, as QUOLM_BUILD_ID says: musl's settings for
# the GCC driver leave out the --build-id that Debian's GCC passes, and
# glibc's keep it.
if(QUOLM_BUILD_ID)
    target_link_options(quolm_runtime INTERFACE -Wl,--build-id)
else()
    target_link_options(quolm_runtime INTERFACE -Wl,--build-id=none)
endif()

# What Linux's build does to the linked program: the compilers' version
# strings go, from every object of the C library too: nothing that the
# program needs, and one more thing to differ.
function(quolm_platform_program target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${QUOLM_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${target}>
        VERBATIM)
endfunction()
