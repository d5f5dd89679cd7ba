# The faults that tests/checks/recipes must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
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
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/links-with @IN@ @OUT@ makepkg.log "s/tests failed out of [0-9]*/tests failed out of 0/"
    SAYS "makepkg's build ran other tests than the tarball's [0-9]+: 100% tests passed, 0 tests failed out of 0")
# An Arch package that holds the license twice, once among the documents.
quolm_fault(recipes arch_license_twice
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/arch-package-with @IN@ @OUT@ quolm-${v}-1-x86_64.pkg.tar.gz ${top}/LICENSE
        usr/share/doc/quolm/LICENSE
    SAYS "the PKGBUILD's package holds more or less than Quolm's own files")
# Each recipe's build root, as its tool reads the recipe from the source
# tarball, against Debian's: a package that Debian's lacks, that the RPM
# recipe and the PKGBUILD lack (rows other than the first), and one of
# Debian's that the table has no row for.
function(quolm_build_root_fault name command)
    quolm_fault(recipes build_root_${name} ${ARGN}
        MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ quolm-${v}.tar.gz
            "sed -i ${command}")
endfunction()
quolm_build_root_fault(debian_without_strace "'/^ *strace$/d' quolm-${v}/packaging/recipes/debian/control"
    SAYS "the table of build roots names strace, which debian/control does not")
quolm_build_root_fault(rpm_without_mandoc "'/^BuildRequires: *mandoc$/d' quolm-${v}/packaging/recipes/quolm.spec"
    SAYS "the RPM recipe's build root lacks mandoc, for Debian's mandoc")
quolm_build_root_fault(arch_without_strace "\"s/ 'strace'//\" quolm-${v}/packaging/recipes/arch/PKGBUILD"
    SAYS "the PKGBUILD's build root lacks strace, for Debian's strace")
quolm_build_root_fault(debian_needs_more "'s/^ *strace$/&,\\n               file/' quolm-${v}/packaging/recipes/debian/control"
    SAYS "debian/control's Build-Depends file are in no row of the table of build roots")
# What the packager journey left, and the release, each without a file that
# the check compares with.
quolm_fault(recipes no_binary_rpm
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/links-without @IN@ @OUT@ "quolm-${v}-1.${QUOLM_TARGET_default_rpm}.rpm"
    SAYS "holds no binary RPM of quolm ${v}")
quolm_fault(recipes release_without_rpm
    MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/links-without @IN@ @OUT@ "quolm-${v}-1.${QUOLM_TARGET_default_rpm}.rpm"
    SAYS "the release has no quolm-${v}-1.${QUOLM_TARGET_default_rpm}.rpm to compare the recipe's with")
quolm_fault(recipes no_arch_package
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/links-without @IN@ @OUT@ "quolm-${v}-1-x86_64.pkg.tar.gz"
    SAYS "holds no Arch package of quolm ${v}")
quolm_fault(recipes no_log_of_dpkg
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/links-without @IN@ @OUT@ dpkg-buildpackage.log
    SAYS "holds no log of dpkg-buildpackage's build")
# The rest of its rules: the RPM recipe's package with a file more than the
# release's, with its license not marked one, and rpmlint's error on it;
# .PKGINFO with another license (a field other than the first); and a
# release whose sums are not of what its source tarball builds (a package
# other than the first).
set(rpm_built quolm-${v}-1.x86_64.rpm)
quolm_fault(recipes rpm_with_another_file
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ ${rpm_built}
        "cp usr/share/man/man1/Quolm.1.gz usr/share/man/man1/quolm.1.gz"
    SAYS "the RPM recipe's package and the release's hold other files:.*/usr/share/man/man1/quolm\\.1\\.gz")
quolm_fault(recipes rpm_license_unmarked SET LICENSE_NAME=none
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ ${rpm_built} true
    SAYS "the two RPMs mark other files as licenses")
quolm_fault(recipes rpm_lint
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/release-repacked @IN@ @OUT@ ${rpm_built} "chmod 0775 usr/bin/Quolm"
    SAYS "rpmlint on [^ ]*${rpm_built} [^ ]*src.rpm: quolm.x86_64: E: non-standard-executable-perm /usr/bin/Quolm 775")
quolm_fault(recipes arch_another_license
    MAKE BUILT=packages ${QUOLM_CHECKS}/fixtures/arch-package-with @IN@ @OUT@ quolm-${v}-1-x86_64.pkg.tar.gz -
        .PKGINFO "s/^license = MIT$/license = custom:MIT/"
    SAYS "\\.PKGINFO lacks \\^license = MIT\\$")
quolm_fault(recipes release_of_other_packages
    MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/links-with @IN@ @OUT@ SHA256SUMS "2s/^[0-9a-f]\\{8\\}/00000000/"
    SAYS "the packages built from the source tarball differ from the checkout's:")
