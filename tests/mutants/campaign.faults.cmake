# The faults of tests/mutants/run that tests/mutants/campaign (test
# mutant_campaign) must catch, each the campaign with it (checks.cmake says
# how each is run): the rows by their file alone; a check's faults file,
# fixtures, or what a check sources by a path of its own not taken; a
# verdict of another commit taken; one of this commit made again.

quolm_fault(mutant_campaign rows_by_their_file_alone
    EDIT RUN "or changed &" "or set() &"
    SAYS "with tests/checks/thing changed since the release, the rows run are \\[\\], not \\[rows.tsv:2\\]")
quolm_fault(mutant_campaign faults_file_not_taken
    EDIT RUN "files\\.add\\(faults\\)" "pass"
    SAYS "with tests/checks/thing.faults.cmake changed since the release, the rows run are \\[\\], not \\[rows.tsv:2\\]")
quolm_fault(mutant_campaign fixtures_not_taken
    EDIT RUN "for fixture in set\\(" "for fixture in set() & set("
    SAYS "with tests/checks/fixtures/src-with/make changed since the release, the rows run are \\[\\], not \\[rows.tsv:2\\]")
quolm_fault(mutant_campaign sourced_not_taken
    EDIT RUN "named = set\\(re" "named = set() & set(re"
    SAYS "with tests/checks/check.bash changed since the release, the rows run are \\[rows.tsv:2\\], not \\[rows.tsv:2 rows.tsv:3\\]")
quolm_fault(mutant_campaign verdict_of_another_commit
    EDIT RUN "if made and heads\\[tree\\]\\.startswith\\(made\\):" "if made:"
    SAYS "a verdict made on another commit was taken, where the row's check has changed since")
quolm_fault(mutant_campaign verdict_of_this_commit_made_again
    EDIT RUN "if made and heads" "if not made and heads"
    SAYS "the verdict made on this commit was made again: the suite ran 2 times")
