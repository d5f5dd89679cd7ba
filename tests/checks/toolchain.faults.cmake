# The faults that tests/checks/toolchain.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(toolchain no_row
    SET TARGET=linux-sparc
    SAYS "linux-sparc: .*QUOLM_TARGET is \"linux-sparc\", which is no row of project/targets")
# The toolchain beside the tree's project/, for what it includes.
quolm_fault(toolchain i486_for_every_row
    MAKE TOOLCHAIN=platform/toolchain.cmake ${QUOLM_CHECKS}/fixtures/toolchain-with @IN@ @OUT@ ${top}/project
        "s/_oldest STREQUAL \"486\")/_oldest STREQUAL \"486\" OR TRUE)/"
    SAYS "linux-arm64: the toolchain gives .*-march=i486.*, not its row's")
# A toolchain that builds C++ for the i486 no more, and one that names
# Windows' compilers without their POSIX thread model: a fault in a later
# row than the first, and in the C++ compiler's flags alone.
quolm_fault(toolchain cxx_past_the_i486
    MAKE TOOLCHAIN=platform/toolchain.cmake ${QUOLM_CHECKS}/fixtures/toolchain-with @IN@ @OUT@ ${top}/project
        "/set(CMAKE_CXX_FLAGS_INIT -march=i486)/d"
    SAYS "linux-i386: the toolchain gives [^\n]*\\|-march=i486\\|, not its row's")
quolm_fault(toolchain windows_win32_threads
    MAKE TOOLCHAIN=platform/toolchain.cmake ${QUOLM_CHECKS}/fixtures/toolchain-with @IN@ @OUT@ ${top}/project
        "s/-g++-posix)/-g++)/"
    SAYS "windows-x86: the toolchain gives [^\n]*-g\\+\\+\\|-march=i486\\|-march=i486, not its row's")
