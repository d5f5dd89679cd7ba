# The faults that tests/checks/release-packages must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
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
    MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/release-unlisted @IN@ @OUT@ "[.]rpm$" removed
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
# Each tarball entry's mode and owner, as tar lists them: an entry other
# than the first, writable by the group, a folder that no one else may
# enter, and entries of a user's.
set(host_tarball quolm-${v}-${QUOLM_TARGET_default_archive}.tar.gz)
set(host_top quolm-${v}-${QUOLM_TARGET_default_archive})
quolm_package_fault(tarball_group_writable ${host_tarball} "chmod g+w ${host_top}/share/doc/quolm/LICENSE" SET ONLY=default
    SAYS "${host_tarball} holds entries of another mode or owner than 0/0's 0755 or 0644:\n-rw-rw-r-- 0/0 ${host_top}/share/doc/quolm/LICENSE\n")
quolm_package_fault(tarball_folder_closed ${host_tarball} "chmod 0700 ${host_top}/share/man" SET ONLY=default
    SAYS "${host_tarball} holds entries of another mode or owner than 0/0's 0755 or 0644:\ndrwx------ 0/0 ${host_top}/share/man/\n")
quolm_fault(release_packages tarball_of_a_user SET ONLY=default
    MAKE RELEASE=release env OWNER=1000 ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ ${host_tarball} true
    SAYS "${host_tarball} holds entries of another mode or owner than 0/0's 0755 or 0644:\ndrwxr-xr-x 1000/1000 ${host_top}/\n")
# RPMs in a release whose sums say that it has none.
quolm_fault(release_packages rpms_said_left_out SET ONLY=default
    MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/links-with @IN@ @OUT@ SHA256SUMS "1i # no RPMs: packaging/release --without-rpms"
    SAYS "${host_rpm} is in a release whose SHA256SUMS says that it has no RPMs")
