# The fault that tests/mutants/run --list (test mutant_rows) must catch
# (tests/checks/checks.cmake says how it is run): a row whose text is no
# longer in its file, other than the table's first.

quolm_fault(mutant_rows stale_row
    MAKE TABLES=writers.tsv sed -n -e "3s/=-\\*PATH/=-*Path/" -e "w @OUT@" ${top}/tests/mutants/writers.tsv
    SAYS "writers.tsv:3: packaging/msi: its text is there 0 times, not once.*1 rows no longer apply")
