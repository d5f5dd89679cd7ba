# The faults that tests/checks/facts.cmake must catch, with the readers of
# project/ (info.cmake) that it runs, a row each: the check, the fault's
# name, the fixture that has it, and the words that the check must fail
# with (checks.cmake says how each is run).

quolm_fault(facts pkgbuild_version
    EDIT PKGBUILD "\npkgver=[^\n]*" "\npkgver=0.0.1"
    SAYS "PKGBUILD is not what cmake -P project/derive.cmake writes")
quolm_fault(facts rpm_summary
    EDIT RPM_RECIPE "\nSummary: *[^\n]*" "\nSummary: Sleep"
    SAYS "quolm.spec lacks the line: Summary:")
quolm_fault(facts rpm_description
    EDIT RPM_RECIPE "Windows and Linux\\." "Linux."
    SAYS "%description is not the facts' description")
quolm_fault(facts control_maintainer
    EDIT CONTROL "\nMaintainer: [^\n]*" "\nMaintainer: X <x@x>"
    SAYS "control lacks the line: Maintainer:")
quolm_fault(facts control_repository
    EDIT CONTROL "\nVcs-Git: [^\n]*" "\nVcs-Git: https://example.org/other.git"
    SAYS "control lacks the line: Vcs-Git:")
quolm_fault(facts debian_version
    EDIT DEBIAN_CHANGELOG "^quolm \\([^)]*\\)" "quolm (0.0.1-1)"
    SAYS "changelog is not what cmake -P project/derive.cmake writes")
quolm_fault(facts readme_names_another_version
    EDIT README "quolm-[0-9.]*-win64.msi /passive" "quolm-0.0.1-win64.msi /passive"
    SAYS "README.md names 0.0.1, not the facts' version")
quolm_fault(facts version_without_entry
    EDIT FACTS "\nVersion: [^\n]*" "\nVersion: 9.9.9"
    SAYS "project/derive.cmake fails on them:.*newest entry is for [^ ]*, not project/facts' version, 9.9.9")
# A writer that dates an entry before a month's 10th with three digits:
# project/ with its derive.cmake padding "04" again.
quolm_fault(facts rpm_day_in_three_digits
    MAKE PROJECT=project ${QUOLM_CHECKS}/fixtures/folder-with ${top}/project @OUT@ derive.cmake "/REGEX REPLACE \"^0\" \"\"/d"
    SAYS "rpm's changelog dates .*, not \"\\* Mon Jan 04 2027\"")
# The key's copies: Debian's, and its fingerprint in the README's lines.
quolm_fault(facts debian_key_stale
    EDIT DEBIAN_KEY "\n[A-Za-z0-9+/]+\n" "\nAAAA\n"
    SAYS "signing-key.asc is not what cmake -P project/derive.cmake writes")
quolm_fault(facts readme_another_fingerprint
    EDIT README "`[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]+`" "`0123456789ABCDEF0123456789ABCDEF01234567`"
    SAYS "README.md is not what cmake -P project/derive.cmake writes")
quolm_fault(facts changelog_maintainer
    EDIT CHANGELOG "\n -- [^<]*<" "\n -- Someone <"
    SAYS "its newest entry is Someone")
string(ASCII 7 bell)
quolm_reader_refusal(facts FACTS trailing_space "Summary: " "\\2 " "it ends in white space")
quolm_reader_refusal(facts FACTS continued_with_trailing_space " then exits " "\\2 " "it ends in white space")
quolm_reader_refusal(facts FACTS semicolon "Summary: " "sed:&\\x3bx" "a ';', which a list of CMake's splits")
quolm_reader_refusal(facts FACTS backslash "Summary: " "\\2\\\\" "a '.', which changes where a list")
quolm_reader_refusal(facts FACTS carriage_return " then exits " "sed:&\\r" "a carriage return")
quolm_reader_refusal(facts FACTS not_a_field "License: " "License=MIT" "not a field: License=MIT")
quolm_reader_refusal(facts FACTS control_character "Summary: " "\\2${bell}x" "a control character")
# And those above 26, which the changelog's reader takes as its own stand-ins
# (28 to 31 for '\', '[', ']' and ';'): let in, they come out as those.
string(ASCII 31 unit)
string(ASCII 28 file_separator)
quolm_reader_refusal(facts FACTS unit_separator " then exits " "\\2${unit}x" "a control character")
quolm_reader_refusal(facts CHANGELOG changelog_file_separator "    ppc64el " "\\2${file_separator}x"
    "a control character")
# A '[' in the newest entry, which CMake's lists would take the next entry
# into: the newest's trailer must be read as its own.
quolm_fault(facts changelog_bracket
    EDIT CHANGELOG "^(quolm \\(([^)]*)\\))" "quolm (\\2) unstable, urgency=medium\n\n  * A [bracket.\n\n -- Someone <someone@example.org>  Mon, 21 Dec 2026 00:00:00 +0000\n\n\\1"
    SAYS "its newest entry is Someone")
quolm_reader_refusal(facts CHANGELOG changelog_trailing_space "  \\* First release" "\\2 " "it ends in white space")
quolm_reader_refusal(facts CHANGELOG changelog_not_an_entry "quolm \\(" "stray\n\\2"
    "not in an entry as Debian writes one")

# Each other line that a recipe must hold as the facts give it: VAR, the
# line's start, and what the check says.
foreach(row IN ITEMS
        "RPM_RECIPE;Name: +;quolm.spec lacks the line: Name:"
        "RPM_RECIPE;License: +;quolm.spec lacks the line: License:"
        "RPM_RECIPE;URL: +;quolm.spec lacks the line: URL:"
        "RPM_RECIPE;VCS: +;quolm.spec lacks the line: VCS:"
        "RPM_RECIPE;Source0: +;quolm.spec lacks the line: Source0:"
        "PKGBUILD;pkgname=;PKGBUILD lacks the line: pkgname="
        "PKGBUILD;pkgdesc=;PKGBUILD lacks the line: pkgdesc="
        "PKGBUILD;url=;PKGBUILD lacks the line: url="
        "PKGBUILD;license=;PKGBUILD lacks the line: license="
        "PKGBUILD;# Its source: ;PKGBUILD lacks the line: # Its source:"
        "PKGBUILD;source=;PKGBUILD lacks the line: source="
        "CONTROL;Source: ;control lacks the line: Source:"
        "CONTROL;Package: ;control lacks the line: Package:"
        "CONTROL;Homepage: ;control lacks the line: Homepage:"
        "CONTROL;Vcs-Browser: ;control lacks the line: Vcs-Browser:"
        "CONTROL;Description: ;control lacks the line: Description:"
        "CONTROL; then exits ;control lacks the line:  then exits")
    list(GET row 0 variable)
    list(GET row 1 start)
    list(GET row 2 says)
    string(MAKE_C_IDENTIFIER "${variable}_${start}" name)
    string(TOLOWER "${name}" name)
    string(REGEX REPLACE "_+$" "" name "${name}")
    quolm_fault(facts ${name}
        EDIT ${variable} "(^|\n)(${start})([^\n]*)" "\\1\\2x\\3"
        SAYS "${says}")
endforeach()

# A line that a recipe holds with more after it is not the line.
quolm_fault(facts rpm_summary_and_more
    EDIT RPM_RECIPE "\n(Summary: *[^\n]*)" "\n\\1 at once"
    SAYS "quolm.spec lacks the line: Summary:")
# The rpm recipe's version, and a version in BUILDING.md, each other than
# the facts'.
quolm_fault(facts rpm_version
    EDIT RPM_RECIPE "\nVersion:( +)[^\n]*" "\nVersion:\\10.0.1"
    SAYS "quolm.spec is not what cmake -P project/derive.cmake writes")
quolm_fault(facts building_names_another_version
    EDIT BUILDING "quolm-[0-9.]*\\.tar\\.gz && cp" "quolm-0.0.1.tar.gz && cp"
    SAYS "BUILDING.md names 0.0.1, not the facts' version")
# The newest entry the maintainer's by name, but at another address.
quolm_fault(facts changelog_address
    EDIT CHANGELOG "\n -- ([^<]*)<[^>]*>" "\n -- \\1<someone@example.org>"
    SAYS "its newest entry is [^\n]*<someone@example.org>'s")
# Writers that date an older entry on the 9th in one digit, and that keep
# the PKGBUILD's pkgrel of the release before: project/ with its
# derive.cmake so.
quolm_fault(facts rpm_ninth_in_one_digit
    MAKE PROJECT=project ${QUOLM_CHECKS}/fixtures/folder-with ${top}/project @OUT@ derive.cmake "s/if(day LESS 10)/if(day LESS 9)/"
    SAYS "rpm's changelog dates 0.9.9 \"\\* Wed Dec 9 2026\", not \"\\* Wed Dec 09 2026\"")
quolm_fault(facts pkgrel_kept
    MAKE PROJECT=project ${QUOLM_CHECKS}/fixtures/folder-with ${top}/project @OUT@ derive.cmake "/npkgrel=1/d"
    SAYS "derive.cmake writes PKGBUILD otherwise from one of another version, release or key")
quolm_reader_refusal(facts FACTS trailing_tab "Summary: " "\\2\t" "it ends in white space")
# BUILDING.md naming the version before, as Debian's changelog has it last:
# derive.cmake would write the facts' in its place.
quolm_fault(facts building_not_derived
    EDIT BUILDING "quolm-[0-9.]*\\.tar\\.gz && cp" "quolm-0.0.1.tar.gz && cp"
    MAKE DEBIAN_CHANGELOG=changelog sed -n -e "1s/([^)]*-1)/(0.0.1-1)/" -e "w @OUT@" @IN@
    SAYS "BUILDING.md is not what cmake -P project/derive.cmake writes")
# A writer that fails on a recipe of another release.
quolm_fault(facts refuses_another_release
    MAKE PROJECT=project ${QUOLM_CHECKS}/fixtures/folder-with ${top}/project @OUT@ derive.cmake
        "s/^file(READ \${PKGBUILD} pkgbuild)$/&\\nif(pkgbuild MATCHES \"pkgrel=3\")\\n    message(FATAL_ERROR \"pkgrel 3\")\\nendif()/"
    SAYS "derive.cmake fails on recipes of another version:.*pkgrel 3")
# Values as the tools read them: a PKGBUILD whose pkgdesc is set again
# further on, as bash takes the last; and a recipe of another release.
quolm_fault(facts pkgbuild_pkgdesc_again
    EDIT PKGBUILD "(\npkgdesc=[^\n]*)" "\\1\npkgdesc='Sleep'"
    SAYS "makepkg reads .*PKGBUILD as quolm, [^ ]*, 1, Sleep, ")
if(QUOLM_RPMSPEC)
    quolm_fault(facts rpm_release
        EDIT RPM_RECIPE "\nRelease:( +)1" "\nRelease:\\12"
        SAYS "rpm reads .*quolm.spec as quolm, [^ ]*, 2, Pause")
endif()
# The readers' other refusals: a NUL, which CMake's strings end at, and a
# byte of no UTF-8 character, which project/info's answers cannot carry;
# a field missing (one other than the first that the reader needs); an
# entry other than the first not as Debian writes one (no empty line
# after its first), named by its first line; and no entry at all.
quolm_reader_refusal(facts FACTS nul "Summary: " "sed:&\\x00x" "a NUL, which the reader cannot carry")
quolm_reader_refusal(facts FACTS not_utf8 "Summary: " "sed:&\\xffx" "a byte \\(0xff\\) of no UTF-8 character")
quolm_fault(facts missing_field
    EDIT FACTS "\nLicense: [^\n]*" ""
    SAYS "facts: no LICENSE")
quolm_fault(facts changelog_entry_unlike_debians
    EDIT CHANGELOG "^(quolm \\([^)]*\\)[^\n]*\n)\n"
        "quolm (1.0.1) unstable, urgency=medium\n\n  * A later release.\n\n -- Someone <someone@example.org>  Mon, 21 Dec 2026 00:00:00 +0000\n\n\\1"
    SAYS "changelog:7: an entry not as Debian writes one")
quolm_fault(facts changelog_without_entries
    EDIT CHANGELOG "^.+$" "\n"
    SAYS "changelog: no entry")
