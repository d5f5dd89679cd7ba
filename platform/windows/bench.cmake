# Windows' bench programs (sources in bench/): bare PEs built and linked as
# Quolm.exe is, but with no C runtime of their own, that do only the least:
# bench_pe_return, whose entry only returns; bench_pe_sleep, whose entry
# calls Sleep(20) and returns; and bench_pe_msvcrt and bench_pe_msvcrt_sleep,
# the same that also take their arguments from msvcrt.dll and end through
# its exit.  Under Wine the time to start a PE is Wine's; Quolm.exe's
# against theirs is Quolm's own.
foreach(pe IN ITEMS bench_pe_return bench_pe_sleep bench_pe_msvcrt bench_pe_msvcrt_sleep)
    add_executable(${pe} pe.c)
    target_link_options(${pe} PRIVATE -nostartfiles -nostdlib -Wl,--no-insert-timestamp)
    target_link_libraries(${pe} PRIVATE kernel32 quolm_options)
    list(APPEND bench_programs ${pe})
endforeach()
target_compile_definitions(bench_pe_sleep PRIVATE PE_SLEEP)
target_compile_definitions(bench_pe_msvcrt PRIVATE PE_MSVCRT)
target_compile_definitions(bench_pe_msvcrt_sleep PRIVATE PE_MSVCRT PE_SLEEP)
target_link_libraries(bench_pe_msvcrt PRIVATE msvcrt)
target_link_libraries(bench_pe_msvcrt_sleep PRIVATE msvcrt)
