# The faults that tests/checks/new-processor must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
# A step of a new processor's that writes a file that BUILDING.md does not
# list, and leaves one that it lists.

quolm_fault(new_processor presets_elsewhere
    MAKE SOURCE=source ${QUOLM_CHECKS}/fixtures/tree-with @IN@ @OUT@ project/presets.cmake
        "s#set(OUT \${top}/CMakePresets.json)#set(OUT \${top}/project/CMakePresets.json)#"
    SAYS "the steps change other files than BUILDING.md lists:.*> only in tree: project/CMakePresets.json")
# Each other step that fails, in a tree whose fault it meets: a table with
# no host row to make the new one from, a build that will not configure
# for a target, a program that does not build, and one that takes two
# arguments.
function(quolm_new_processor_fault name file expression)
    quolm_fault(new_processor ${name} ${ARGN}
        MAKE SOURCE=source ${QUOLM_CHECKS}/fixtures/tree-with @IN@ @OUT@ ${file} "${expression}")
endfunction()
quolm_new_processor_fault(no_host_row project/targets "s/^default /host    /"
    SAYS "no row made from project/targets' host row")
quolm_new_processor_fault(no_cross_configure CMakeLists.txt
    "s/^include(CTest)$/if(QUOLM_TARGET)\\n    message(FATAL_ERROR \"no cross build\")\\nendif()\\n&/"
    SAYS "cmake --preset linux-newcpu fails in the copy:.*no cross build")
quolm_new_processor_fault(no_build Quolm/Quolm.cpp "1s/^/#error no build\\n/"
    SAYS "the new preset does not build Quolm:.*no build")
quolm_new_processor_fault(two_arguments Quolm/Quolm.cpp "s/if (argc != 2)/if (argc > 3)/"
    SAYS "the new preset's Quolm 1 2 exits 0")
# A tree whose checks of the table hold a rule that a new row does not
# meet (here, that each row's deb column is one of Debian's
# architectures), and one whose toolchain check is under another name,
# which the copy's three would then lack.
quolm_new_processor_fault(rule_elsewhere tests/checks/targets.cmake
    "s/^foreach(preset IN LISTS QUOLM_TARGETS)$/&\\n    if(NOT QUOLM_TARGET_\${preset}_deb MATCHES \"^(amd64|arm64|i386|armhf|armel|mipsel|mips64el|ppc64el|s390x|-)$\")\\n        string(APPEND faults \"\\\\n  \${preset}: no Debian architecture\")\\n    endif()/"
    SAYS "the copy's checks fail with the new row:.*linux-newcpu: no Debian architecture")
quolm_new_processor_fault(toolchain_check_renamed tests/checks/CMakeLists.txt
    "s/^quolm_check(toolchain /quolm_check(toolchains /"
    SAYS "the copy ran other checks than its three:")
