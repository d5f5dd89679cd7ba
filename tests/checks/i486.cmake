# quolm_past_i486(OBJDUMP FILE OUT): OUT gets a line for each instruction in
# FILE's code that the i486 does not have, as objdump disassembles it.
# Included by the checks of Quolm.exe; run by itself, it checks a program
# or an object:
#   OBJDUMP=objdump PROGRAM=Quolm cmake -P i486.cmake
cmake_minimum_required(VERSION 3.25)

function(quolm_past_i486 objdump file out)
    # What the Pentium and later added, as objdump names it: CMOV and FCMOV,
    # FCOMI and FUCOMI, the multi-byte NOP (0f 1f), CMPXCHG8B, RDTSC and
    # RDPMC, CPUID (not on every i486), SYSENTER and SYSCALL, CET's ENDBR,
    # and MMX and SSE, whose registers show in the operands.
    set(newer "cmov[a-z]+|fcmov[a-z]+|f(u)?comip?|cmpxchg8b|cmpxchg16b|rdtscp?|rdpmc|cpuid"
              "|sys(enter|exit|call|ret)|endbr(32|64)|nop[wl]|emms|femms|[lms]fence|movnti"
              "|prefetch[a-z0-9]*|clflush|fxsave|fxrstor|ldmxcsr|stmxcsr|popcnt|movbe")
    string(JOIN "" newer ${newer})
    set(ENV{LC_ALL} C)
    execute_process(COMMAND ${objdump} -d ${file} OUTPUT_VARIABLE code RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${objdump} -d failed on ${file}")
    endif()
    string(REPLACE "\n" ";" code_lines "${code}")
    set(faults "")
    set(instructions 0)
    foreach(line IN LISTS code_lines)
        # "  401023:<tab>8d 44 24 2c<tab>lea    0x2c(%esp),%eax"
        if(NOT line MATCHES "^ *([0-9a-f]+):\t[^\t]*\t(.*)$")
            continue()
        endif()
        set(address ${CMAKE_MATCH_1})
        set(instruction "${CMAKE_MATCH_2}")
        math(EXPR instructions "${instructions} + 1")
        if(instruction MATCHES "(^| )(${newer})( |$)" OR instruction MATCHES "%([xyz]mm|mm)[0-9]")
            string(APPEND faults "\n  past the i486 at ${address}: ${instruction}")
        endif()
    endforeach()
    if(instructions EQUAL 0)
        string(APPEND faults "\n  no instruction found: objdump's listing was not understood")
    endif()
    set(${out} "${faults}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    quolm_past_i486($ENV{OBJDUMP} $ENV{PROGRAM} faults)
    if(faults)
        message(FATAL_ERROR "$ENV{PROGRAM}:${faults}")
    endif()
endif()
