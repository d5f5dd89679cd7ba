# The faults that tests/checks/needs-found must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).
# quolm_needs_fault(NAME PACKAGE SAYS words): packaging/release's list of
# needs without PACKAGE's line.
function(quolm_needs_fault name package)
    quolm_fault(needs_found ${name} ${ARGN}
        MAKE NEEDS=needs sh -c "\"$0\" --needs --host-and-windows | grep -v '^${package} ' >\"$1\""
            ${top}/packaging/release @OUT@)
endfunction()
# musl's, which the host build links with (what the first holdout found).
quolm_needs_fault(without_musl_tools musl-tools
    SAYS "default: QUOLM_MUSL_SPECS is [^ ]*musl-gcc.specs, of musl-dev[^ ]*, which no package")
# A cross compiler that the last preset alone finds.
quolm_needs_fault(without_the_x64_cross_compiler g++-mingw-w64-x86-64
    SAYS "windows-x64: CMAKE_AR is [^ ]*, of binutils-mingw-w64-x86-64, which no package")
