# The faults that each check must catch, a row each: the check, the
# fault's name, the fixture that has it, and the words that the check must
# fail with (checks.cmake says how each is run).  A row whose check this
# build or release does not have is left out.

# ---- The tree: the table of targets, the package facts, the manual page.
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
        MAKE PROJECT=project sh -c "cp -r \"$2\" \"$1\" && sed -i \"s/$3/$4/\" \"$1/$0\" && ! cmp -s \"$2/$0\" \"$1/$0\""
            ${file} @OUT@ ${top}/project ${pattern} ${replacement})
endfunction()
quolm_reader_fault(preset_by_position info.cmake "\${_qt_preset_at}" "0"
    SAYS "info.cmake gives CMake other values .*project/info answers otherwise .*presets.cmake writes other presets")
quolm_reader_fault(answers_in_table_order info.cmake "        list(SORT columns)" ""
    SAYS "project/info answers otherwise from the columns in another order")

quolm_fault(toolchain no_row
    SET TARGET=linux-sparc
    SAYS "linux-sparc: .*QUOLM_TARGET is \"linux-sparc\", which is no row of project/targets")
# The toolchain beside the tree's project/, for what it includes.
quolm_fault(toolchain i486_for_every_row
    MAKE TOOLCHAIN=platform/toolchain.cmake sh -c "mkdir -p \"\${1%/*}\" && ln -s \"$2\" \"\${1%/platform/*}/project\" && sed 's/_oldest STREQUAL \"486\")/_oldest STREQUAL \"486\" OR TRUE)/' \"$0\" >\"$1\" && ! cmp -s \"$0\" \"$1\""
        @IN@ @OUT@ ${top}/project
    SAYS "linux-arm64: the toolchain gives .*-march=i486.*, not its row's")
# The tree, as plain builders have it, with one fault in its CMakeLists.txt:
# a link to each of its entries, but for that file and the build trees in
# it (a recipe's, or build/), which a configure of the copy need not read.
function(quolm_tree_fault name pattern replacement)
    quolm_fault(build_options ${name} ${ARGN}
        MAKE SOURCE=source sh -c "mkdir \"$1\" && for e in \"$0\"/*\ndo [ -e \"$e/CMakeCache.txt\" ] || ls \"$e\"/*/CMakeCache.txt >/dev/null 2>&1 || ln -s \"$e\" \"$1/\${e##*/}\"\ndone && rm \"$1/CMakeLists.txt\" && sed \"s/$2/$3/\" \"$0/CMakeLists.txt\" >\"$1/CMakeLists.txt\" && ! cmp -s \"$0/CMakeLists.txt\" \"$1/CMakeLists.txt\""
            @IN@ @OUT@ ${pattern} ${replacement})
endfunction()
quolm_tree_fault(debug_by_default "set(CMAKE_BUILD_TYPE Release CACHE" "set(CMAKE_BUILD_TYPE Debug CACHE"
    SAYS "a plain configure's build type is not Release")
quolm_tree_fault(werror_off ":-Werror>" ":>"
    SAYS "a source that warns under -Wall builds.*under -Wextra builds.*under -Wconversion builds.*under -Wpedantic builds")
quolm_tree_fault(fewer_warnings "-Wall -Wextra -Wpedantic -Wconversion" "-Wall"
    SAYS "under -Wextra builds.*under -Wconversion builds.*under -Wpedantic builds")
quolm_tree_fault(strict_warns "    set(QUOLM_WERROR ON)" "    set(QUOLM_WERROR OFF)"
    SAYS "with QUOLM_STRICT, a source that warns under -Wall builds")
quolm_tree_fault(dynamic_by_default "option(QUOLM_STATIC$" "option(QUOLM_LINK_STATIC"
    SAYS "a plain configure does not link Quolm statically")

# A step of a new processor's that writes a file that BUILDING.md does not
# list, and leaves one that it lists.
quolm_fault(new_processor presets_elsewhere
    MAKE SOURCE=source ${QUOLM_CHECKS}/fixtures/tree-with @IN@ @OUT@ project/presets.cmake
        "s#set(OUT \${top}/CMakePresets.json)#set(OUT \${top}/project/CMakePresets.json)#"
    SAYS "the steps change other files than BUILDING.md lists:.*> only in tree: project/CMakePresets.json")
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
    MAKE PROJECT=project sh -c "cp -r \"$0\" \"$1\" && sed -i '/REGEX REPLACE \"^0\" \"\"/d' \"$1/derive.cmake\" && ! cmp -s \"$0/derive.cmake\" \"$1/derive.cmake\""
        ${top}/project @OUT@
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

# ---- The readers (project/info.cmake) refuse what they cannot read whole,
# naming the file and the line: each a fault in a row other than the first.
# quolm_reader_refusal(CHECK VAR NAME LINE REPLACEMENT SAYS): the file that
# VAR names with each line that starts with LINE (a regular expression)
# replaced by REPLACEMENT (\\2 is the line; or, after sed:, sed's, & the
# line); the check must fail saying SAYS after the file's name and the
# number of the first such line.
function(quolm_reader_refusal check variable name line replacement says)
    set(files TABLE=project/targets FACTS=project/facts CHANGELOG=project/changelog)
    list(FILTER files INCLUDE REGEX "^${variable}=")
    string(REGEX REPLACE "^[A-Z]+=" "" file "${files}")
    file(READ ${top}/${file} text)
    string(REGEX MATCH "(^|\n)${line}" found "${text}")
    if(NOT found)
        message(FATAL_ERROR "quolm_reader_refusal ${name}: no line ${line} in ${file}")
    endif()
    string(FIND "${text}" "${found}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX REPLACE "[^\n]" "" ends "${before}${found}")
    string(LENGTH "${ends}" number)
    math(EXPR number "${number} + 1")
    get_filename_component(base ${file} NAME)
    if(replacement MATCHES "^sed:(.*)")
        # By sed (& is the line), for what no argument of CMake's carries:
        # a carriage return, a ';' (\\x3b).
        quolm_fault(${check} ${name}
            MAKE ${variable}=${base} sed -n -e "s/^${line}.*$/${CMAKE_MATCH_1}/" -e "w @OUT@" @IN@
            SAYS "${base}:${number}: ${says}")
        return()
    endif()
    # The line's end kept, which a value ending in a space would lose.
    quolm_fault(${check} ${name}
        EDIT ${variable} "(^|\n)(${line}[^\n]*)\n" "\\1${replacement}\n"
        SAYS "${base}:${number}: ${says}")
endfunction()
string(ASCII 7 bell)
quolm_reader_refusal(targets TABLE extra_column "linux-s390x " "\\2  x"
    "13 columns where the header \\(line 28\\) has 12")
quolm_reader_refusal(targets TABLE fewer_columns "linux-s390x " "linux-s390x  Linux  s390x"
    "3 columns where the header \\(line 28\\) has 12")
quolm_reader_refusal(targets TABLE trailing_space "linux-s390x " "\\2 " "it ends in white space")
quolm_reader_refusal(targets TABLE leading_space "linux-s390x " " \\2" "it starts with a space")
quolm_reader_refusal(targets TABLE semicolon "linux-s390x " "sed:&\\x3bx" "a ';', which a list of CMake's splits")
quolm_reader_refusal(targets TABLE bracket "linux-s390x " "\\2 [x" "a '\\[', which changes where a list")
quolm_reader_refusal(targets TABLE tab "linux-s390x " "\\2\tx" "a tab, which project/info's answers put")
quolm_reader_refusal(facts FACTS trailing_space "Summary: " "\\2 " "it ends in white space")
quolm_reader_refusal(facts FACTS continued_with_trailing_space " then exits " "\\2 " "it ends in white space")
quolm_reader_refusal(facts FACTS semicolon "Summary: " "sed:&\\x3bx" "a ';', which a list of CMake's splits")
quolm_reader_refusal(facts FACTS backslash "Summary: " "\\2\\\\" "a '.', which changes where a list")
quolm_reader_refusal(facts FACTS carriage_return " then exits " "sed:&\\r" "a carriage return")
quolm_reader_refusal(facts FACTS not_a_field "License: " "License=MIT" "not a field: License=MIT")
quolm_reader_refusal(facts FACTS control_character "Summary: " "\\2${bell}x" "a control character")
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

quolm_fault(readme_claims readme_without_status_2
    EDIT README "\n\\| 2 \\| Linux: the system refused[^\n]*" ""
    SAYS "README.md gives the exit statuses 0.1.128 \\+ n, .*Quolm.1 0.1.2.128 \\+ n")
quolm_fault(readme_claims readme_claims_another_pause
    EDIT README "`Quolm 5s` pauses 5 ms" "`Quolm 5s` pauses 5000 ms"
    SAYS "README.md says `Quolm 5s` pauses 5000 ms, .*reading_cases.h 5")
quolm_fault(readme_claims readme_claims_an_unread_pause
    EDIT README "`Quolm 0.5` pauses 0 ms" "`Quolm 0.25` pauses 0 ms"
    SAYS "README.md says what `Quolm 0.25` pauses, which .*reading_cases.h has no row for")

quolm_fault(bench_readme another_size_target
    EDIT README "(\n\\| bytes, stripped \\|[^\n]*\\| )≤ [0-9,]+" "\\1≤ 12,288"
    SAYS "Linux on x86_64: its size target is 12288, default's row's")

# A row whose text is no longer in its file, other than the table's first.
quolm_fault(mutant_rows stale_row
    MAKE TABLES=writers.tsv sed -n -e "3s/=-\\*PATH/=-*Path/" -e "w @OUT@" ${top}/tests/mutants/writers.tsv
    SAYS "writers.tsv:3: packaging/msi: its text is there 0 times, not once.*1 rows no longer apply")

quolm_fault(page_lint empty_xr
    EDIT PAGE "\\.Sh DESCRIPTION" ".Sh DESCRIPTION\n.Xr"
    SAYS "skipping empty macro: Xr")
quolm_fault(page_imports no_get_version
    EDIT PAGE "\\.Fn GetVersion ,\n" ""
    SAYS "GetVersion is not named")

# ---- The program as linked.
quolm_fault(references getenv
    SET "OBJECTS=$<JOIN:$<TARGET_OBJECTS:fixture_names_getenv>,|>"
    SAYS "names_getenv.c[^ ]* refers to _?getenv")
quolm_fault(references no_listing
    SET NM=true
    SAYS "no reference found: nm's listing was not understood")
quolm_fault(file another_row
    SET "SAYS=ELF 32-bit MSB executable"
    SAYS "not what its row says: ELF 32-bit MSB executable")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    quolm_fault(file dynamic
        SET PROGRAM=$<TARGET_FILE:fixture_dynamic> "SAYS=ELF"
        SAYS "not statically linked")
endif()
quolm_fault(link_map archive_member
    PROGRAM ${QUOLM_CHECKS}/fixtures/takes_archive_member.c fixture_archive
    SAYS "libfixture_archive\\.a\\(archive_member")
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    quolm_fault(link_map constructor
        PROGRAM ${QUOLM_CHECKS}/fixtures/constructor.c
        SAYS "\\.ctors.*constructor\\.c")
endif()
if(QUOLM_TARGET_OLDEST STREQUAL "486")
    quolm_fault(i486 cmov
        SET PROGRAM=$<TARGET_OBJECTS:fixture_cmov>
        SAYS "cmovne")
    quolm_fault(i486 endbr
        SET PROGRAM=$<TARGET_OBJECTS:fixture_endbr>
        SAYS "past the i486 at [0-9a-f]+:[^\n]*endbr32")
    quolm_fault(i486 mmx
        SET PROGRAM=$<TARGET_OBJECTS:fixture_mmx>
        SAYS "past the i486 at [0-9a-f]+:[^\n]*%mm0.*past the i486 at [0-9a-f]+:[^\n]*emms")
    quolm_fault(i486 sse
        SET PROGRAM=$<TARGET_OBJECTS:fixture_sse>
        SAYS "past the i486 at [0-9a-f]+:[^\n]*%xmm")
    # A listing that the check does not understand passes nothing.
    quolm_fault(i486 no_listing
        SET OBJDUMP=true
        SAYS "no instruction found: objdump's listing was not understood")
endif()

quolm_fault(layout separate_code
    PROGRAM -Wl,-z,separate-code
    SAYS "not one for code and constants and one for data")
quolm_fault(layout writable_code
    MAKE READELF=readelf ${QUOLM_CHECKS}/fixtures/readelf-with-writable-code @IN@ @OUT@
    SAYS "2 loaded segments, 2 of them code")
if(QUOLM_BUILD_ID)
    quolm_fault(layout no_build_id
        PROGRAM -Wl,--build-id=none
        SAYS "no GNU build-id note, which QUOLM_BUILD_ID asks for")
else()
    quolm_fault(layout build_id
        PROGRAM -Wl,--build-id
        SAYS "a GNU build-id note, which QUOLM_BUILD_ID is off for")
endif()
quolm_fault(layout comment
    PROGRAM as-linked
    SAYS "a .comment section")
if(QUOLM_LIBC STREQUAL "musl")
    quolm_fault(layout relro
        PROGRAM -Wl,-z,relro
        SAYS "a RELRO segment")
    quolm_fault(layout unwind_tables
        PROGRAM ${QUOLM_CHECKS}/fixtures/unwinds_linux.c
        SAYS "unwind tables from [^\n]*unwinds_linux")
    # Quolm itself, with a limit that it passes.
    quolm_fault(layout size
        SET LIMIT=1024
        SAYS "bytes stripped, over the limit of 1024")
endif()

quolm_fault(exe time_stamp
    PROGRAM -Wl,--insert-timestamp
    SAYS "as linked, it has a time stamp")
quolm_fault(exe gui
    PROGRAM -Wl,--subsystem,windows
    SAYS "not a console program")
quolm_fault(exe extra_import
    PROGRAM ${QUOLM_CHECKS}/fixtures/extra_import.c
    SAYS "imports kernel32.dll GetTickCount, which")
quolm_fault(exe missing_import
    SET PROGRAM=$<TARGET_FILE:fixture_sleepless> STRIP=
    SAYS "does not import kernel32.dll Sleep")
quolm_fault(exe no_version
    PROGRAM no:quolm_identity
    SAYS "no version resource for ${PROJECT_VERSION}")
quolm_fault(exe size
    SET LIMIT=512
    SAYS "bytes as shipped, over the limit of 512")
quolm_fault(exe no_listing
    SET OBJDUMP=true
    SAYS "no import found: objdump's listing was not understood")
if(QUOLM_TARGET_OLDEST STREQUAL "486")
    quolm_fault(exe windows_5
        PROGRAM -Wl,--major-os-version,5,--major-subsystem-version,5
        SAYS "MajorOSystemVersion is not 4.*MajorSubsystemVersion is not 4")
    quolm_fault(exe windows_40
        PROGRAM -Wl,--major-os-version,40,--major-subsystem-version,40
        SAYS "MajorOSystemVersion is not 4.*MajorSubsystemVersion is not 4")
    quolm_fault(exe windows_4_10
        PROGRAM -Wl,--minor-os-version,10,--minor-subsystem-version,10
        SAYS "MinorOSystemVersion is not 0.*MinorSubsystemVersion is not 0")
    quolm_fault(exe eh_frame
        PROGRAM ${QUOLM_CHECKS}/fixtures/unwinds.c
        SAYS "an .eh_frame")
    quolm_fault(exe past_i486
        PROGRAM ${QUOLM_CHECKS}/fixtures/cmov.c
        SAYS "past the i486 at [0-9a-f]+:[^\n]*cmovne")
endif()

# ---- The documents.
quolm_fault(paths built_page
    EDIT BUILDING "`Quolm/Quolm\\.1\\.in`" "`Quolm/Quolm.1`"
    SAYS "BUILDING.md names Quolm/Quolm.1, which the tree does not hold")
quolm_fault(readme_examples no_such_file
    EDIT README "quolm-[^ ]*-win64\\.msi" "quolm-VERSION-win64.msi"
    SAYS "names quolm-VERSION-win64.msi, which the release does not hold")
# A Quolm.exe that does not pause, found by PATH in its place, asked for a
# pause longer than Wine takes to start it and cmd on the busiest machine.
quolm_fault(readme_examples no_pause
    EDIT README "    Quolm 1500\n" "    Quolm 30000\n"
    MAKE BIN=bin sh -c "mkdir \"$1\" && cp \"$2\" \"$1/Quolm.exe\"" @IN@ @OUT@ $<TARGET_FILE:fixture_sleepless>
    SAYS "they took [0-9]+ ms, under the [0-9]+ ms that they ask for")
quolm_fault(readme_examples two_numbers
    EDIT README "    Quolm 1500\n" "    Quolm 1500 2\n"
    SAYS "they write: Quolm wants exactly one argument")

# ---- The release (tests/release-checks), whose version is v.
quolm_fault(install_lines_readme leaves_documents
    EDIT README "\nsudo rm -r /usr/local/share/doc/quolm\n" "\n"
    SAYS "the README's tarball lines do not leave the prefix as it was")
quolm_fault(install_lines_readme resets_modes
    EDIT README "(--strip-components=1) \\\\\n *--no-overwrite-dir" "\\1"
    SAYS "the README's tarball lines do not leave the prefix as it was")
quolm_fault(install_lines_building leaves_folders
    EDIT README "\nsudo rmdir --ignore-fail-on-non-empty /usr/local/share/man/man1 \\\\\n    /usr/local/share/doc\n" "\n"
    SAYS "BUILDING.md's cmake --install line and the README's removal do not leave the prefix as it was")
# Each removal by the build's list of what it installed, which names only
# the last install, wherever that went.
quolm_fault(install_lines_building prefix_removed_by_manifest
    EDIT README "\nsudo rm /usr/local/bin/Quolm /usr/local/share/man/man1/Quolm.1.gz\n"
        "\nsudo xargs rm < build/default/install_manifest.txt # rm /usr/local/bin/Quolm\n"
    SAYS "/usr/local's first, its removal does not leave /usr/local as it was and ~/.local whole")
quolm_fault(install_lines_building home_removed_by_manifest
    EDIT README "\nrm ~/.local/bin/Quolm ~/.local/share/man/man1/Quolm.1.gz\n"
        "\nxargs rm < build/default/install_manifest.txt # rm ~/.local/bin/Quolm\n"
    SAYS "~/.local's first, its removal does not leave ~/.local as it was and /usr/local whole")

# packaging/release that makes into any folder: as it removed only what
# its earlier release wrote, and as it emptied the folder first.
quolm_fault(release_folder refuses_none
    EDIT RELEASE_SCRIPT "\nrefuse_unless_ours\\(\\) {\n" "\nrefuse_unless_ours() {\n    return 0\n"
    SAYS "into its release with a file of the user's, it makes a release")
quolm_fault(release_folder empties_it
    MAKE RELEASE_SCRIPT=release sh -c "sed -e 's/^refuse_unless_ours() {$/&\\n    return 0/' -e '/^if \\[\\[ -d \\$out \\]\\]/i rm -rf \"$out\"' \"$0\" >\"$1\" && ! cmp -s \"$0\" \"$1\""
        @IN@ @OUT@
    SAYS "into its release with a file of the user's, it does not leave the folder as it was:.*notes.txt")
quolm_fault(release_folder rpms_left_out_unsaid
    EDIT RELEASE_SCRIPT "\n *{ \\[\\[ -n \\$rpm \\]\\] \\|\\| echo [^\n]*\n" "\n{\n"
    SAYS "--without-rpms makes another release than the same less its RPMs, saying so")
quolm_fault(release_folder rpm_not_needed
    EDIT RELEASE_SCRIPT "needs\\+=\\(\"rpmbuild rpm\"\\)" "true"
    SAYS "without rpmbuild, it makes a release|without rpmbuild, it does not name rpm")

# quolm_package_fault(NAME FILE COMMAND [ONLY preset] SAYS words): the
# release with FILE (v is its version) unpacked, changed by COMMAND and
# packed again, its own target's packages checked.
function(quolm_package_fault name file command)
    quolm_fault(release_packages ${name} ${ARGN}
        MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ ${file} ${command})
endfunction()
set(host_deb quolm_${v}_${QUOLM_TARGET_default_deb}.deb)
quolm_package_fault(deb_extra_file ${host_deb} "touch usr/share/doc/quolm/NEWS" SET ONLY=default
    SAYS "${host_deb} holds more or less than Quolm's own files")
quolm_package_fault(deb_section ${host_deb} "sed -i 's/^Section: .*/Section: misc/' DEBIAN/control" SET ONLY=default
    SAYS "${host_deb}'s control lacks \\^Section: utils")
quolm_package_fault(deb_lintian ${host_deb} "chmod 0775 usr/bin/Quolm" SET ONLY=default
    SAYS "lintian on ${host_deb}:.*non-standard-executable-perm")
# An override of what lintian does not raise, which it reports as info.
quolm_package_fault(deb_unused_override ${host_deb} "echo 'quolm: no-manual-page' >>usr/share/lintian/overrides/quolm" SET ONLY=default
    SAYS "lintian on ${host_deb}:.*unused-override no-manual-page")
set(host_rpm quolm-${v}-1.${QUOLM_TARGET_default_rpm}.rpm)
quolm_package_fault(rpm_extra_file ${host_rpm} "touch usr/share/licenses/quolm/NOTICE" SET ONLY=default
    SAYS "${host_rpm} holds more or less than Quolm's own files")
quolm_package_fault(rpm_no_license ${host_rpm} "mv usr/share/licenses/quolm/LICENSE usr/share/licenses/quolm/COPYING" SET ONLY=default
    SAYS "${host_rpm} marks no license")
quolm_package_fault(rpm_lint ${host_rpm} "chmod 0775 usr/bin/Quolm" SET ONLY=default
    SAYS "rpmlint on ${host_rpm}:.*non-standard-executable-perm")
# A release without its RPMs, whose sums do not say so.
quolm_fault(release_packages rpms_left_out_unsaid SET ONLY=default
    MAKE RELEASE=release sh -c "mkdir \"$1\" && ln -s \"$0\"/* \"$1\"/ && rm \"$1\"/*.rpm \"$1/SHA256SUMS\" && grep -v '[.]rpm$' \"$0/SHA256SUMS\" >\"$1/SHA256SUMS\""
        @IN@ @OUT@
    SAYS "${host_rpm} is missing, and SHA256SUMS does not say that the release has no RPMs")
set(host_tarball quolm-${v}-${QUOLM_TARGET_default_archive}.tar.gz)
quolm_package_fault(tarball_extra_file ${host_tarball} "touch quolm-${v}-${QUOLM_TARGET_default_archive}/share/doc/quolm/copyright" SET ONLY=default
    SAYS "${host_tarball} holds more or less than Quolm's own files")
quolm_package_fault(zip_extra_file quolm-${v}-win32.zip "touch quolm-${v}-win32/README.md" SET ONLY=windows-x86
    SAYS "quolm-${v}-win32.zip holds more or less than Quolm's own files")
quolm_package_fault(zip_lf quolm-${v}-win32.zip "sed -i 's/\\r$//' */Quolm.txt" SET ONLY=windows-x86
    SAYS "Quolm.txt has a line that does not end in CRLF")
quolm_package_fault(zip_wide quolm-${v}-win32.zip "printf '%090d\\r\\n' 0 >>quolm-${v}-win32/LICENSE.txt" SET ONLY=windows-x86
    SAYS "LICENSE.txt has a line wider than 80 columns")
quolm_package_fault(zip_markdown quolm-${v}-win32.zip "printf '```\\r\\n' >>quolm-${v}-win32/README.txt" SET ONLY=windows-x86
    SAYS "README.txt holds Markdown tables or fences")
quolm_package_fault(zip_linux quolm-${v}-win32.zip "printf 'sudo apt-get install quolm\\r\\n' >>quolm-${v}-win32/README.txt" SET ONLY=windows-x86
    SAYS "README.txt speaks of Linux")
# exe.cmake's rules are the build's too, and its faults (exe) show them.
quolm_package_fault(zip_exe quolm-${v}-win32.zip "truncate -s 1024 */bin/Quolm.exe" SET ONLY=windows-x86
    SAYS "quolm-${v}-win32.zip: its Quolm.exe fails the checks")

quolm_fault(source_tarball ignored
    MAKE TARBALL=quolm-${v}.tar.gz ${CMAKE_CURRENT_LIST_DIR}/fixtures/tarball-with @IN@ @OUT@ quolm-${v}/Testing/Temporary/LastTest.log
    SAYS "holds what git ignores: Testing/Temporary/LastTest.log")
quolm_fault(source_tarball untracked
    MAKE TARBALL=quolm-${v}.tar.gz ${CMAKE_CURRENT_LIST_DIR}/fixtures/tarball-with @IN@ @OUT@ quolm-${v}/notes.txt
    SAYS "holds what git does not track: notes.txt")
quolm_fault(source_tarball outside
    MAKE TARBALL=quolm-${v}.tar.gz ${CMAKE_CURRENT_LIST_DIR}/fixtures/tarball-with @IN@ @OUT@ notes.txt
    SAYS "holds what is not under quolm-${v}/: notes.txt")

# Lines that name the key but check no signature.
quolm_fault(signing readme_takes_any_signature
    EDIT README "gpgv --status-fd 1 [^|]*\\| grep -q '[^']* ([0-9A-F]+)\\$' &&" ": SHA256SUMS.asc SHA256SUMS \\1 &&"
    SAYS "README's lines on another key's signature, and yet")
# Lines that take a signature by whichever key lies beside the sums, as
# they did before: the one without the fingerprint, and one that names it
# but takes any good signature.
quolm_fault(signing readme_names_no_key
    EDIT README "gpgv --status-fd 1 [^\n]*" "gpgv --keyring ./signing-key.gpg SHA256SUMS.asc SHA256SUMS && sha256sum -c --ignore-missing SHA256SUMS"
    SAYS "README's lines that check a release do not name the project's key")
quolm_fault(signing readme_trusts_the_key_beside
    EDIT README "VALIDSIG \\.\\* ([0-9A-F]+)\\$" "VALIDSIG .*\\\\( \\1\\\\)\\\\?$"
    SAYS "README's lines on an attacker's whole set, key and all, and yet")
quolm_fault(signing readme_says_nothing
    EDIT README " && echo yes [^\n]*" ""
    SAYS "README's lines fail on the release as signed:.*they do not say yes")
# BUILDING's lines that change the key: one that exports the new key
# without the old one's signature, and one that derives nothing from it.
quolm_fault(signing new_key_unsigned
    EDIT BUILDING "gpg --armor --export \"\\$NEW\"" "gpg --armor --export --export-options export-minimal \"$NEW\""
    SAYS "the new key carries no good signature by the old one")
quolm_fault(signing new_key_underived
    EDIT BUILDING "\ncmake -P project/derive.cmake\ngit commit -qam \"The release key" "\ngit commit -qam \"The release key"
    SAYS "debian/upstream/signing-key.asc is not the new key")
quolm_fault(signing watch_without_signature
    EDIT WATCH "opts=\"pgpsigurlmangle=s%\\$%\\.asc%\" \\\\\n *" ""
    SAYS "uscan checked no signature")
quolm_fault(signing pkgbuild_without_signature
    MAKE PKGBUILD=PKGBUILD sh -c "sed -e 's/{,.asc}//' -e '/^ *.SKIP.)$/d' -e \"s/^sha256sums=('SKIP'$/sha256sums=('SKIP')/\" \"$0\" >\"$1\""
        @IN@ @OUT@
    SAYS "makepkg checked no signature")
quolm_fault(signing rpm_recipe_without_signature
    EDIT RPM_RECIPE "%\\{gpgverify\\} [^\n]*\n" ""
    SAYS "the RPM recipe's %prep checks no signature")
quolm_fault(signing pkgbuild_with_another_key
    EDIT PKGBUILD "validpgpkeys=\\('[0-9A-F]+'\\)" "validpgpkeys=('0123456789ABCDEF0123456789ABCDEF01234567')"
    SAYS "validpgpkeys are not")
quolm_fault(signing debian_with_another_key
    EDIT DEBIAN_KEY "\n[A-Za-z0-9+/]+\n" "\nAAAA\n"
    SAYS "signing-key.asc is not")

quolm_fault(image swapped_platforms
    MAKE IMAGE=quolm-${v}-oci.tar ${top}/packaging/oci-image --revision 0000000000000000000000000000000000000000 @OUT@
        ${RELEASE}/quolm-${v}-Linux-x86_64.tar.gz=linux/386 ${RELEASE}/quolm-${v}-Linux-i686.tar.gz=linux/amd64
    SAYS "linux/amd64: its Quolm is not quolm-${v}-Linux-x86_64.tar.gz's")
# quolm_image_fault(NAME PATTERN REPLACEMENT SAYS words): the release's
# image, from packaging/oci-image with PATTERN replaced in its source.
function(quolm_image_fault name pattern replacement)
    quolm_fault(image ${name} ${ARGN}
        MAKE IMAGE=quolm-${v}-oci.tar ${QUOLM_CHECKS}/fixtures/image-with ${pattern} ${replacement} @OUT@ ${RELEASE})
endfunction()
quolm_image_fault(named_as_the_index "\"io\\.containerd\\.image\\.name\": f\"{NAME}:{tag}\"" "\"io.containerd.image.name\": f\"{NAME}:{version}\""
    SAYS "it is named docker.io/library/quolm:${v} on loading, not quolm:${v}-")
quolm_image_fault(nameless "\"io\\.containerd\\.image\\.name\": " "\"x-no-name\": "
    SAYS "it is named None on loading")
quolm_image_fault(as_root "User=NOBODY" "User=\"\""
    SAYS "linux/amd64: it runs as '', not 65534:65534")
# With no PATH, a runtime's own (umoci's, podman's) has no folder that
# holds Quolm: found by name neither in any root nor by runc exec.
quolm_image_fault(no_path "Env=SEARCHED" "Env=[]"
    SAYS "linux/amd64: its PATH does not find Quolm.*`runc exec [^`]* Quolm 100` exits [1-9].*linux/s390x: its PATH does not find Quolm")
quolm_image_fault(no_labels "Labels=labels" "Labels={}"
    SAYS "linux/amd64: its labels are \\[\\]")
quolm_image_fault(vendor_for_licenses "\"org\\.opencontainers\\.image\\.licenses\": fact\\[\"License\"\\]" "\"org.opencontainers.image.vendor\": fact[\"Vendor\"]"
    SAYS "linux/amd64: its labels are \\[[^]]*\\] \\(version ${v}\\)")
quolm_image_fault(ambiguous "manifests=tagged \\+ tags" "manifests=tagged"
    SAYS "index.json tags \\[\\], not each platform's")
quolm_image_fault(no_docker_manifest "\\(\"manifest\\.json\"" "(\"not-manifest.json\""
    SAYS "it has no manifest.json, which Docker before 25 loads an image by")
quolm_image_fault(docker_names_another_processor "RepoTags=\\[f\"quolm:{tag}\"\\]" "RepoTags=[f\"quolm:{version}\"]"
    SAYS "manifest.json names it \\[\\['quolm:${v}'\\]\\]")

# The image of a release whose Quolm (the host's, Linux-x86_64) is a
# fixture program, for what the image check runs.
function(quolm_image_program_fault name program)
    quolm_fault(image ${name} ${ARGN} SET IMAGE=
        MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/release-with @IN@ @OUT@ Linux-x86_64 $<TARGET_FILE:${program}>)
endfunction()
quolm_image_program_fault(returns_at_once fixture_returns_at_once
    SAYS "linux/amd64: Quolm 500 under runc, as nobody: status 0 after 0\\.")
quolm_image_program_fault(deaf_to_term fixture_deaf_to_term
    SAYS "linux/amd64: Quolm -1 under runc, as nobody, killed with TERM: status 0 after")
quolm_image_program_fault(never_reaps fixture_never_reaps
    SAYS "a process that ended in the container is left a zombie")
quolm_fault(image missing_platform
    MAKE IMAGE=quolm-${v}-oci.tar ${top}/packaging/oci-image --revision 0000000000000000000000000000000000000000 @OUT@
        ${RELEASE}/quolm-${v}-Linux-x86_64.tar.gz=linux/amd64
    SAYS "the index holds \\['linux/amd64'\\], the release's tarballs \\[")
quolm_image_fault(untagged "for name in \\(version, \"latest\"\\)" "for name in (version,)"
    SAYS "index.json does not tag one image index with ${v} and latest")
quolm_image_fault(another_file "\\[\\(\"Quolm\", program, 0o755\\)\\]" "[(\"Quolm\", program, 0o755), (\"etc\", None, 0o755)]"
    SAYS "the root holds \\['Quolm', 'etc'\\], not Quolm alone")
quolm_image_fault(runs_without_argument "Cmd=\\[\"-1\"\\]" "Cmd=[]"
    SAYS "it runs \\['/Quolm'\\] as")
quolm_fault(image unlisted
    MAKE RELEASE=release sh -c "mkdir \"$1\" && ln -s \"$0\"/* \"$1\"/ && rm \"$1/SHA256SUMS\" && grep -v -- '-oci\\.tar$' \"$0/SHA256SUMS\" >\"$1/SHA256SUMS\""
        @IN@ @OUT@
    SET IMAGE=
    SAYS "SHA256SUMS does not list quolm-${v}-oci.tar with its sum")

# quolm_msi_fault(NAME [ALL] SQL... SAYS words): the release's win32 MSI with
# each SQL statement run on it by msibuild, checked alone, to its first
# failure (with ALL, to its end).
if(DEFINED v)
    string(REGEX MATCH "[0-9]+$" last ${v})
    math(EXPR last "${last} + 1")
    string(REGEX REPLACE "[0-9]+$" "${last}" v_next ${v})
endif()
function(quolm_msi_fault name)
    cmake_parse_arguments(PARSE_ARGV 1 msi "ALL" "SAYS" "SQL")
    set(queries "")
    foreach(q IN LISTS msi_SQL)
        list(APPEND queries -q "${q}")
    endforeach()
    set(stop STOP=1)
    if(msi_ALL)
        set(stop STOP=)
    endif()
    quolm_fault(msi ${name} SET ${stop} SAYS "${msi_SAYS}"
        MAKE MSIS=quolm-${v}-win32.msi sh -c "cp \"$0\" \"$1\" && m=$1 && shift && msibuild \"$m\" \"$@\""
            ${RELEASE}/quolm-${v}-win32.msi @OUT@ ${queries})
endfunction()
quolm_msi_fault(custom_action
    SQL "INSERT INTO CustomAction (Action, Type, Source, Target) VALUES ('Run', 50, 'SystemFolder', 'x')"
    SAYS "it has custom actions")
quolm_msi_fault(reboot
    SQL "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('ScheduleReboot', 6650)"
    SAYS "it asks for a reboot")
quolm_msi_fault(per_user
    SQL "UPDATE Property SET Value = '2' WHERE Property = 'ALLUSERS'"
    SAYS "it does not install per machine")
quolm_msi_fault(no_path SQL "DELETE FROM Environment"
    SAYS "win32.msi: PATH names C:.Program Files .x86..Quolm 0 times")
quolm_msi_fault(path_replaced SQL "UPDATE Environment SET Value = '[INSTALLFOLDER]'"
    SAYS "win32.msi: PATH has lost")
quolm_msi_fault(no_manual SQL "DELETE FROM File WHERE File = 'Quolm.txt'"
    SAYS "no Quolm.txt in C:.Program Files .x86..Quolm")
# Appended, as the MSIs did at first: under Wine, its removal leaves an
# empty entry at PATH's end, and the next install's entry after it is not
# looked at.
quolm_fault(msi appended
    MAKE MSIS=quolm-${v}-win32.msi ${QUOLM_CHECKS}/fixtures/msi-with "(\\[INSTALLFOLDER\\])(.)(\\[~\\])" "\\3\\2\\1"
        @OUT@ ${RELEASE}/quolm-${v}-win32.zip
    SAYS "after its removal, PATH is '[^']*.', not .*installed again after its removal, a new cmd does not find Quolm by PATH")
# Named as the other processor's, or as the first release named both.
quolm_msi_fault(named_as_win64 SQL "UPDATE Property SET Value = 'Quolm (64-bit)' WHERE Property = 'ProductName'"
    SAYS "win32.msi: Windows would list it as \\['Quolm \\(64-bit\\)'\\], not 'Quolm \\(32-bit\\)'")
# Kept on removal, the files and PATH's entry alike, each rule saying so.
quolm_msi_fault(permanent ALL SQL "UPDATE Component SET Attributes = 16"
    SAYS "C:.Program Files .x86..Quolm is left behind.*after its removal, PATH is not what it was")
# The next version's win32 MSI, of the release's zip, with each statement run.
function(quolm_newer_msi_fault name)
    cmake_parse_arguments(PARSE_ARGV 1 msi "" "SAYS" "SQL")
    set(queries "")
    foreach(q IN LISTS msi_SQL)
        list(APPEND queries -q "${q}")
    endforeach()
    quolm_fault(msi ${name} SET STOP=1 MSIS=${RELEASE}/quolm-${v}-win32.msi SAYS "${msi_SAYS}"
        MAKE NEWER=newer sh -c "mkdir \"$1\" && m=\"$1/quolm-$2-win32.msi\" && \"$0\" \"$m\" \"$3\" $2 && shift 3 && msibuild \"$m\" \"$@\""
            ${top}/packaging/msi @OUT@ ${v_next} ${RELEASE}/quolm-${v}-win32.zip ${queries})
endfunction()
quolm_newer_msi_fault(finds_no_older
    SQL "DELETE FROM Upgrade WHERE ActionProperty = 'WIX_UPGRADE_DETECTED'"
    SAYS "after the newer version, installed: \\[\\('Quolm \\(32-bit\\)', '${v}'\\), ")
quolm_newer_msi_fault(newer_named_as_before
    SQL "UPDATE Property SET Value = 'Quolm' WHERE Property = 'ProductName'"
    SAYS "after the newer version, installed: \\[\\('Quolm', ")
# A release whose win32 zip holds another program than its MSI.  (A Quolm
# that does not pause, in both, is caught by the program's own tests, not
# here: see the check's not_found.)
quolm_fault(msi not_the_zips
    SET STOP=1 MSIS=${RELEASE}/quolm-${v}-win32.msi
    MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/release-with --archive-only @IN@ @OUT@ win32 $<TARGET_FILE:fixture_returns_at_once>
    SAYS "win32.msi: its Quolm.exe is not the zip's")
# Both, without the row that finds the first release's product.
quolm_fault(msi first_release_kept
    SET STOP=1
    MAKE MSIS=msis sh -c "mkdir \"$0\" && for m\ndo cp \"$m\" \"$0\"/ && msibuild \"$0/\${m##*/}\" -q \"DELETE FROM Upgrade WHERE ActionProperty = 'SHAREDQUOLMFOUND'\" || exit\ndone"
        @OUT@ ${RELEASE}/quolm-${v}-win32.msi ${RELEASE}/quolm-${v}-win64.msi
    SAYS "together: after win64 ${v} over it, win64 installed: \\[\\('")

# quolm_manifest_fault(NAME FILE SED SAYS words): the release's manifests,
# with FILE changed by the sed expression.
function(quolm_manifest_fault name file expression)
    quolm_fault(manifests ${name} ${ARGN}
        MAKE MANIFESTS=manifests sh -c "mkdir \"$1\" && cp \"$0\"/Quolm.Quolm*.yaml \"$0\"/quolm.json \"$1\"/ && sed -i \"$2\" \"$1/$3\" && ! cmp -s \"$0/$3\" \"$1/$3\""
            @IN@ @OUT@ ${expression} ${file})
endfunction()
quolm_manifest_fault(msi_hash Quolm.Quolm.installer.yaml "0,/^  InstallerSha256: /s/\\(InstallerSha256: \\).\\{4\\}/\\10000/"
    SAYS "the hash of quolm-[^ ]*-win32.msi is not the release's")
quolm_manifest_fault(no_license Quolm.Quolm.locale.en-US.yaml "/^License: /d"
    SAYS "no License")
# The second installer's entry as Windows lists the first.
quolm_manifest_fault(listed_as_the_other Quolm.Quolm.installer.yaml "s/DisplayName: \"Quolm (64-bit)\"/DisplayName: \"Quolm (32-bit)\"/"
    SAYS "AppsAndFeaturesEntries names \\['Quolm \\(32-bit\\)'\\], not quolm-${v}-win64.msi's ProductName")
quolm_manifest_fault(zip_hash quolm.json "0,/\"hash\"/s/\\(\"hash\": \"\\).\\{4\\}/\\10000/"
    SAYS "the hash of quolm-[^ ]*-win32.zip is not the release's")
# winget's: each field's presence, form, values and length, as its schema
# has them, and what each says of an MSI, as the MSI says it.
quolm_manifest_fault(no_identifier Quolm.Quolm.yaml "/^PackageIdentifier: /d"
    SAYS "Quolm.Quolm.yaml: no PackageIdentifier")
quolm_manifest_fault(versions_differ Quolm.Quolm.locale.en-US.yaml "s/^PackageVersion: .*/PackageVersion: \"0.0.1\"/"
    SAYS "the three files differ in PackageVersion")
quolm_manifest_fault(another_locale Quolm.Quolm.yaml "s/^DefaultLocale: .*/DefaultLocale: en-GB/"
    SAYS "PackageLocale is not the version manifest's DefaultLocale")
quolm_manifest_fault(long_license Quolm.Quolm.locale.en-US.yaml "s/^License: .*/License: \"&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&\"/"
    SAYS "License is not 3 to 512 characters")
quolm_manifest_fault(no_installers Quolm.Quolm.installer.yaml "/^[- ] /d\ns/^Installers:$/Installers: []/"
    SAYS "Installers is not a list of one or more")
quolm_manifest_fault(installer_type Quolm.Quolm.installer.yaml "s/^InstallerType: msi$/InstallerType: msu/"
    SAYS "InstallerType is none of")
quolm_manifest_fault(no_such_scope Quolm.Quolm.installer.yaml "s/^Scope: machine$/Scope: system/"
    SAYS "Scope is none of")
quolm_manifest_fault(per_user Quolm.Quolm.installer.yaml "s/^Scope: machine$/Scope: user/"
    SAYS "installer 1: Scope is not how quolm-[^ ]*-win32.msi installs, per machine")
quolm_manifest_fault(ftp_url Quolm.Quolm.installer.yaml "0,/InstallerUrl: https:/s//InstallerUrl: ftp:/"
    SAYS "InstallerUrl is not of its form")
quolm_manifest_fault(msi_not_released Quolm.Quolm.installer.yaml "0,/-win32\\.msi$/s//-win32-setup.msi/"
    SAYS "quolm-[^ ]*-win32-setup.msi is not in the release")
quolm_manifest_fault(product_code_form Quolm.Quolm.installer.yaml "0,/ProductCode: \"{/s/ProductCode: \"{\\([^}]*\\)}\"/ProductCode: \"\\1\"/"
    SAYS "ProductCode is not of its form")
quolm_manifest_fault(another_product_code Quolm.Quolm.installer.yaml "0,/ProductCode: \"{/s/ProductCode: \"{.\\{4\\}/ProductCode: \"{0000/"
    SAYS "installer 1: ProductCode is not quolm-[^ ]*-win32.msi's")
quolm_manifest_fault(processors_swapped Quolm.Quolm.installer.yaml "s/Architecture: x86$/Architecture: x32/\ns/Architecture: x64$/Architecture: x86/\ns/Architecture: x32$/Architecture: x64/"
    SAYS "installer 1: Architecture is not quolm-[^ ]*-win32.msi's processor")
quolm_manifest_fault(no_such_processor Quolm.Quolm.installer.yaml "s/Architecture: x64$/Architecture: amd64/"
    SAYS "installer 2: Architecture is none of")
quolm_manifest_fault(two_x86 Quolm.Quolm.installer.yaml "s/Architecture: x64$/Architecture: x86/"
    SAYS "the installers are not one for x86 and one for x64")
# Scoop's, likewise, and what each says of a zip, as the zip says it.
quolm_manifest_fault(scoop_version quolm.json "0,/\"version\": \"/s//\"version\": \"one /"
    SAYS "quolm.json: version is not of its form")
quolm_manifest_fault(homepage quolm.json "s|\"homepage\": \"https://|\"homepage\": \"quolm.example.org/|"
    SAYS "homepage is not of its form")
quolm_manifest_fault(no_64bit quolm.json "0,/\"64bit\"/s//\"arm64\"/"
    SAYS "architecture is not 32bit and 64bit")
quolm_manifest_fault(zip_url quolm.json "0,/\"url\": \"https:/s//\"url\": \"ftp:/"
    SAYS "quolm.json, 32bit: url is not of its form")
quolm_manifest_fault(hash_form quolm.json "0,/\"hash\": \"/s//\"hash\": \"md5:/"
    SAYS "quolm.json, 32bit: hash is not of its form")
quolm_manifest_fault(extract_dir quolm.json "0,/\"extract_dir\": \"quolm-[^\"]*\"/s//\"extract_dir\": \"quolm\"/"
    SAYS "extract_dir is not the folder that quolm-[^ ]*-win32.zip holds")
quolm_manifest_fault(zip_of_the_other_processor quolm.json "0,/-win32\\.zip\"/s//-win64.zip\"/"
    SAYS "its url names quolm-[^ ]*-win64.zip, not the 32bit zip")
quolm_manifest_fault(shimmed quolm.json "s/^    \"env_add_path\": \"bin\",/    \"env_add_path\": \"bin\", \"bin\": \"bin\\/Quolm.exe\",/"
    SAYS "Quolm is not put on PATH by env_add_path, or is shimmed by bin")
quolm_manifest_fault(no_checkver quolm.json "s/\"checkver\":/\"x-checkver\":/"
    SAYS "no checkver that finds the newest version")
quolm_manifest_fault(autoupdate_elsewhere quolm.json "s/\"extract_dir\": \"quolm-\\$version-win32\"/\"extract_dir\": \"quolm\"/"
    SAYS "its autoupdate, for [^ ]*, is not its own architecture")
# Right for its own version alone: the newer release's (NEWER) shows it.
if(QUOLM_UPGRADES)
    quolm_manifest_fault(autoupdate_of_this_version quolm.json "s/\\$version/${v}/g"
        SAYS "its autoupdate, for [^ ]*, is not the newer release's")
endif()
quolm_fault(manifests readme_scoop_line
    EDIT README "\nscoop install [^\n]*" "\nscoop install quolm"
    SAYS "README.md: its scoop install line names \\['quolm'\\]")
quolm_fault(manifests readme_releases_elsewhere
    EDIT README "https://quolm.example.org/releases/" "https://example.com/quolm/releases/"
    SAYS "README.md: it names the releases at https://example.com/quolm/releases/")

quolm_fault(journeys_builder misspelt_preset
    EDIT BUILDING "cmake --preset default" "cmake --preset defualt"
    SAYS "BUILDING.md:[0-9]+: this command fails as written: [^\n]*--preset defualt")
# apt-get remove asks before it removes, and from a script aborts.
quolm_fault(journeys_user remove_asks
    EDIT README "sudo apt-get remove -y quolm" "sudo apt-get remove quolm"
    SAYS "README.md:[0-9]+: this command fails as written: sudo apt-get remove quolm")
quolm_fault(journeys_packager rpmbuild_without_nodeps
    EDIT BUILDING "rpmbuild -ta --nodeps" "rpmbuild -ta"
    SAYS "BUILDING.md:[0-9]+: this command fails as written: rpmbuild -ta [^\n]*quolm-")

# What the next release's recipes built, by their logs: none of the tests,
# or not the same ones.
quolm_fault(bump_recipes tests_ran_none
    MAKE BUILT=packages sh -c "mkdir \"$0\" && for tool in rpmbuild dpkg-buildpackage makepkg\ndo echo '100% tests passed, 0 tests failed out of 0' >\"$0/$tool.log\"\ndone"
        @OUT@
    SAYS "rpmbuild's build of [^ ]* ran no tests, or not all passed: 100% tests passed, 0 tests failed out of 0")
quolm_fault(bump_recipes tests_differ
    MAKE BUILT=packages sh -c "mkdir \"$0\" && for count in rpmbuild:240 dpkg-buildpackage:240 makepkg:239\ndo echo \"100% tests passed, 0 tests failed out of \${count#*:}\" >\"$0/\${count%:*}.log\"\ndone"
        @OUT@
    SAYS "the recipes ran other numbers of tests: rpmbuild, dpkg-buildpackage, makepkg: 240 240 239")

quolm_fault(verifying another_commit
    EDIT BUILDING "\ngit checkout v[0-9.]+\n" "\ngit checkout HEAD~1\n"
    SAYS "lines that check a published release fail as written")
quolm_fault(verifying_without_rpms builds_with_rpms
    EDIT BUILDING "packaging/release \\$\\(grep -o -- '--without-rpms\\$' \\.\\./SHA256SUMS\\)" "packaging/release"
    SAYS "lines that check a published release fail as written:.*apt-get install rpm")

# What the packager journey built, with one package unpacked, changed and
# packed again, or one build's log edited.
set(debian_deb quolm_${v}-1_${QUOLM_TARGET_default_deb}.deb)
quolm_fault(recipes debian_license_twice
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ ${debian_deb}
        "cp usr/share/doc/quolm/copyright usr/share/doc/quolm/LICENSE"
    SAYS "Debian's package holds more or less than Quolm's own files")
quolm_fault(recipes debian_without_built_using
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ ${debian_deb}
        "sed -i '/^Built-Using: /d' DEBIAN/control"
    SAYS "Debian's package does not name the musl that it is built with")
quolm_fault(recipes debian_lintian
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ ${debian_deb} "chmod 0775 usr/bin/Quolm"
    SAYS "lintian on Debian's build:")
quolm_fault(recipes debian_unused_override
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ ${debian_deb}
        "echo 'quolm: no-manual-page' >>usr/share/lintian/overrides/quolm"
    SAYS "lintian on Debian's build:.*unused-override no-manual-page")
quolm_fault(recipes tests_ran_none
    MAKE BUILT=packages sh -c "mkdir \"$1\" && ln -s \"$0\"/* \"$1\"/ && rm \"$1/makepkg.log\" && sed 's/tests failed out of [0-9]*/tests failed out of 0/' \"$0/makepkg.log\" >\"$1/makepkg.log\""
        @IN@ @OUT@
    SAYS "makepkg's build ran other tests than the tarball's [0-9]+: 100% tests passed, 0 tests failed out of 0")
# An Arch package that holds the license twice, once among the documents.
quolm_fault(recipes arch_license_twice
    MAKE BUILT=packages sh -c "cp -r \"$0\" \"$1\" && mkdir \"$1/tree\" && tar -xzf \"$1/$2\" -C \"$1/tree\" && install -D -m 644 \"$3\" \"$1/tree/usr/share/doc/quolm/LICENSE\" && tar -czf \"$1/$2\" -C \"$1/tree\" .PKGINFO .BUILDINFO .MTREE usr && rm -r \"$1/tree\""
        @IN@ @OUT@ quolm-${v}-1-x86_64.pkg.tar.gz ${top}/LICENSE
    SAYS "the PKGBUILD's package holds more or less than Quolm's own files")
