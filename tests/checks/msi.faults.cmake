# The faults that tests/checks/msi must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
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
        MAKE MSIS=quolm-${v}-win32.msi ${QUOLM_CHECKS}/fixtures/msi-edited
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
quolm_msi_fault(no_path ALL SQL "DELETE FROM Environment"
    SAYS "win32.msi: PATH names C:.Program Files .x86..Quolm 0 times")
quolm_msi_fault(path_replaced SQL "UPDATE Environment SET Value = '[INSTALLFOLDER]'"
    SAYS "win32.msi: PATH has lost")
# The PATH entry's Name by its documented prefixes, each rule its own:
# Wine's msiexec takes the entry off on removal even without the '-'.
foreach(row IN ITEMS
        "kept_on_removal;=*PATH;has no '-', which removes it when Quolm is removed"
        "in_the_users_path;=-PATH;has no '\\*', which puts it in the system's PATH"
        "never_set;-*PATH;has no '=', which sets it at install"
        "removed_at_install;=!-*PATH;has a '!', which removes it at install"
        "not_a_prefix;=+-*PATH;has a '\\+', which with \\[~\\], is not a prefix")
    list(GET row 0 name)
    list(GET row 1 prefixed)
    list(GET row 2 says)
    quolm_msi_fault(path_${name} SQL "UPDATE Environment SET Name = '${prefixed}'"
        SAYS "win32.msi: its PATH entry's Name, '[^']*', ${says}")
endforeach()
quolm_msi_fault(two_paths
    SQL "INSERT INTO Environment (Environment, Name, Value, Component_) VALUES ('Other', '=-*Path', '[INSTALLFOLDER]bin', 'Program')"
    SAYS "win32.msi: its Environment table has 2 PATH entries, not one")
quolm_msi_fault(no_manual SQL "DELETE FROM File WHERE File = 'Quolm.txt'"
    SAYS "no Quolm.txt in C:.Program Files .x86..Quolm")
# What the list of installed programs shows, each against its fact (a
# property other than the first).
quolm_msi_fault(about_the_repository
    SQL "UPDATE Property SET Value = 'https://example.org/quolm.git' WHERE Property = 'ARPURLINFOABOUT'"
    SAYS "win32.msi: Windows would show its ARPURLINFOABOUT as \\['https://example.org/quolm.git'\\], not")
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
        MAKE NEWER=newer ${QUOLM_CHECKS}/fixtures/newer-msi
            ${top}/packaging/msi @OUT@ ${v_next} ${RELEASE}/quolm-${v}-win32.zip ${queries})
endfunction()
quolm_newer_msi_fault(finds_no_older
    SQL "DELETE FROM Upgrade WHERE ActionProperty = 'WIX_UPGRADE_DETECTED'"
    SAYS "after the newer version, installed: \\[\\('Quolm \\(32-bit\\)', '${v}'\\), ")
# Refused by a launch condition: where no product of its own is installed
# (so over the older one), or where it is to be removed.
quolm_newer_msi_fault(newer_refused
    SQL "INSERT INTO LaunchCondition (Condition, Description) VALUES ('Installed', 'refused')"
    SAYS "win32.msi: the newer version does not install over it")
quolm_newer_msi_fault(newer_kept
    SQL "INSERT INTO LaunchCondition (Condition, Description) VALUES ('NOT REMOVE', 'kept')"
    SAYS "win32.msi: msiexec /x fails")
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
    MAKE MSIS=msis ${QUOLM_CHECKS}/fixtures/msis-edited @OUT@ "DELETE FROM Upgrade WHERE ActionProperty = 'SHAREDQUOLMFOUND'"
        ${RELEASE}/quolm-${v}-win32.msi ${RELEASE}/quolm-${v}-win64.msi
    SAYS "together: after win64 ${v} over it, win64 installed: \\[\\('")
