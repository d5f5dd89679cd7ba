# The faults that tests/checks/bench-readme.cmake must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

quolm_fault(bench_readme another_size_target
    EDIT README "(\n\\| bytes, stripped \\|[^\n]*\\| )≤ [0-9,]+" "\\1≤ 12,288"
    SAYS "Linux on x86_64: its size target is 12288, default's row's")
