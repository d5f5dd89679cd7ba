# The faults that tests/checks/bench-readme.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(bench_readme another_size_target
    EDIT README "(\n\\| bytes, stripped \\|[^\n]*\\| )≤ [0-9,]+" "\\1≤ 12,288"
    SAYS "Linux on x86_64: its size target is 12288, default's row's")
# The same in the second section, i386's, and a target under the row's;
# then that section, or its size target, gone.
quolm_fault(bench_readme i386_size_target_under
    EDIT README "(\n### Linux on i386[^\n]*\n([^#\n][^\n]*\n|\n)*\\| bytes, stripped \\|[^\n]*\\| )≤ [0-9,]+" "\\1≤ 1,024"
    SAYS "Linux on i386: its size target is 1024, linux-i386's row's")
quolm_fault(bench_readme no_i386_section
    EDIT README "\n### Linux on i386" "\n### Linux on i686"
    SAYS "no section for Linux on i386")
quolm_fault(bench_readme i386_no_size_target
    EDIT README "(\n### Linux on i386[^\n]*\n([^#\n][^\n]*\n|\n)*)\\| bytes, stripped \\|" "\\1| bytes |"
    SAYS "Linux on i386: no size target")
