# The faults that tests/checks/targets.cmake must catch, with the readers of
# project/ (info.cmake) that it runs, a row each: the check, the fault's
# name, the fixture that has it, and the words that the check must fail
# with (checks.cmake says how each is run).

quolm_fault(targets no_i486
    EDIT TABLE "(\nwindows-x86 [^\n]* wine +)486 " "\\1-   "
    SAYS "windows-x86: a 32-bit x86 target whose oldest processor is not the 486")
quolm_fault(targets stale_presets
    EDIT TABLE "  AMD64  " "  amd64  "
    SAYS "CMakePresets.json is not what the table gives")
quolm_fault(targets unknown_target
    EDIT TABLE "\n(linux-s390x [^\n]*)"
        "\n\\1\nlinux-sparc  Linux  sparc64-linux-gnu  sparc64  sparc64  sparc64  Linux-sparc64  qemu-sparc64  -  8192  -  ELF"
    SAYS "linux-sparc: not in the list")

# A reader of the table that takes the preset from the first column, and
# one whose answers keep the table's order: project/ with one of them.
function(quolm_reader_fault name file pattern replacement)
    quolm_fault(targets ${name} ${ARGN}
        MAKE PROJECT=project ${QUOLM_CHECKS}/fixtures/folder-with ${top}/project @OUT@ ${file} "s/${pattern}/${replacement}/")
endfunction()
quolm_reader_fault(preset_by_position info.cmake "\${_qt_preset_at}" "0"
    SAYS "info.cmake gives CMake other values .*project/info answers otherwise .*presets.cmake writes other presets")
quolm_reader_fault(answers_in_table_order info.cmake "        list(SORT columns)" ""
    SAYS "project/info answers otherwise from the columns in another order")
quolm_reader_refusal(targets TABLE extra_column "linux-s390x " "\\2  x"
    "13 columns where the header \\(line 28\\) has 12")
quolm_reader_refusal(targets TABLE fewer_columns "linux-s390x " "linux-s390x  Linux  s390x"
    "3 columns where the header \\(line 28\\) has 12")
quolm_reader_refusal(targets TABLE trailing_space "linux-s390x " "\\2 " "it ends in white space")
quolm_reader_refusal(targets TABLE leading_space "linux-s390x " " \\2" "it starts with a space")
quolm_reader_refusal(targets TABLE semicolon "linux-s390x " "sed:&\\x3bx" "a ';', which a list of CMake's splits")
quolm_reader_refusal(targets TABLE bracket "linux-s390x " "\\2 [x" "a '\\[', which changes where a list")
quolm_reader_refusal(targets TABLE tab "linux-s390x " "\\2\tx" "a tab, which project/info's answers put")
# The i486 as the oldest, by its name, not by there being one; in a row
# other than the first that the rule is for.
quolm_fault(targets another_oldest
    EDIT TABLE "(\nlinux-i386 [^\n]* qemu-i386 +)486( +)" "\\1pentium\\2"
    SAYS "linux-i386: a 32-bit x86 target whose oldest processor is not the 486")
# A preset that BUILDING.md names, but not in its list of where Quolm runs.
quolm_fault(targets named_outside_the_list
    MAKE BUILDING=BUILDING.md sed -n -e "s/| `linux-s390x` |/| s390x |/" -e "1s/^/`linux-s390x` /" -e "w @OUT@" @IN@
    SAYS "linux-s390x: not in the list of where Quolm runs")
quolm_reader_refusal(targets TABLE closing_bracket "linux-s390x " "\\2 x]" "a '\\]', which changes where a list")
# The table's reader's other refusals: a NUL and a byte of no UTF-8
# character in a row other than the first, a header that starts with a
# space, and one without the preset column that the rows are named by.
quolm_reader_refusal(targets TABLE nul "linux-s390x " "sed:&\\x00x" "a NUL, which the reader cannot carry")
quolm_reader_refusal(targets TABLE not_utf8 "linux-s390x " "sed:&\\xc3x" "a byte \\(0xc3\\) of no UTF-8 character")
quolm_fault(targets header_leading_space
    EDIT TABLE "\npreset  " "\n preset  "
    SAYS "targets:28: it starts with a space, which its first name would keep")
quolm_fault(targets no_preset_column
    EDIT TABLE "\npreset  " "\nname    "
    SAYS "targets: no column named preset in its header row")
