# The faults that tests/checks/signing must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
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
    MAKE PKGBUILD=PKGBUILD ${QUOLM_CHECKS}/fixtures/file-with @IN@ @OUT@ "s/{,.asc}//" "/^ *.SKIP.)$/d"
        "s/^sha256sums=('SKIP'$/sha256sums=('SKIP')/"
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
# packaging/sign as it signs: by gpg's default key, where the keyring
# holds another; binary, not armoured; and the file itself, signed inline,
# whose armour is a message's.
# (Run from this tree, as packaging/sign is.)
function(quolm_sign_fault name)
    quolm_fault(signing ${name}
        MAKE SIGN=sign ${QUOLM_CHECKS}/fixtures/file-with @IN@ @OUT@ "s|^cd .*|cd '${top}'|" ${ARGN})
endfunction()
quolm_sign_fault(by_the_default_key "s/--local-user \"\\$fingerprint\" //"
    SAYS "SHA256SUMS.asc is not signed by the key named, [0-9A-F]+, where the keyring holds another")
quolm_sign_fault(binary "s/--armor --detach-sign/--detach-sign/"
    SAYS "SHA256SUMS.asc is not an ASCII-armoured signature")
quolm_sign_fault(inline "s/--armor --detach-sign/--armor --sign/"
    SAYS "SHA256SUMS.asc is not an ASCII-armoured signature")
# The rest of its rules: a signer that signs the sums alone, README's lines
# that check the signature and not the sums, a key file that gpg reads no
# key in, and a watch file that looks elsewhere.
quolm_sign_fault(sums_alone "s| \"\\$folder/quolm-\\$version\\.tar\\.gz\"||"
    SAYS "packaging/sign made no quolm-[^ ]*\\.tar\\.gz\\.asc")
quolm_fault(signing readme_checks_no_sums
    EDIT README " && sha256sum -c --ignore-missing SHA256SUMS && echo yes" " && echo yes"
    SAYS "README's lines on a changed package, and yet")
quolm_fault(signing key_unreadable
    EDIT KEY "-----BEGIN PGP PUBLIC KEY BLOCK-----" "-----BEGIN NOTHING-----"
    SAYS "gpg reads no key in")
quolm_fault(signing watch_elsewhere
    EDIT WATCH "https://quolm\\.example\\.org/" "https://example.com/quolm/"
    SAYS "does not name the home page, https://quolm.example.org/")
# README's lines that check nothing but name the key; and each
# distribution's check on a recipe that cannot find or unpack the tarball.
quolm_fault(signing readme_checks_nothing
    EDIT README "gpgv --status-fd 1 [^\n]*VALIDSIG [^\n]* ([0-9A-F]+)\\$' && sha256sum -c --ignore-missing SHA256SUMS &&" ": SHA256SUMS.asc SHA256SUMS \\1 &&"
    SAYS "README's lines on a changed SHA256SUMS, and yet")
quolm_fault(signing watch_finds_nothing
    EDIT WATCH "@ANY_VERSION@@ARCHIVE_EXT@" "@ANY_VERSION@\\\\.zip"
    SAYS "uscan fails:")
quolm_fault(signing pkgbuild_names_another_tarball
    EDIT PKGBUILD "/\\$pkgname-\\$pkgver\\.tar\\.gz\"" "/$pkgname-v$pkgver.tar.gz\""
    SAYS "makepkg --verifysource fails:")
quolm_fault(signing rpm_recipe_unpacks_elsewhere
    EDIT RPM_RECIPE "\n%autosetup\n" "\n%autosetup -n nowhere\n"
    SAYS "rpmbuild -tp fails:")
# The rules left: README with no lines that check a signature, a signer
# that sums its signatures too, and a recipe of each distribution that
# downloads the signature but takes the tarball whatever it says: the RPM
# recipe's %prep going on past a bad one, a PKGBUILD that switches off
# makepkg's check of signatures (makepkg reads its own settings' variables
# back from the PKGBUILD that it sources).
quolm_fault(signing readme_without_lines
    EDIT README "\ngpgv --status-fd 1 [^\n]*" ""
    SAYS "gives no lines that check a release's signature")
quolm_sign_fault(sums_its_signatures
    "$a (cd \"$folder\" && sha256sum \"quolm-$version.tar.gz.asc\" >>SHA256SUMS) && gpg --batch --yes --local-user \"$fingerprint\" --armor --detach-sign --output \"$folder/SHA256SUMS.asc\" \"$folder/SHA256SUMS\""
    SAYS "SHA256SUMS lists a signature")
quolm_fault(signing rpm_recipe_past_a_bad_signature
    EDIT RPM_RECIPE "(%\\{gpgverify\\} [^\n]*)\n" "\\1 || :\n"
    SAYS "rpmbuild on another key's signature, and yet")
quolm_fault(signing pkgbuild_skips_signatures
    MAKE PKGBUILD=PKGBUILD ${QUOLM_CHECKS}/fixtures/file-with @IN@ @OUT@ "/^validpgpkeys=/a SKIPPGPCHECK=1"
    SAYS "makepkg on another key's signature, and yet")
# uscan's own check, which no watch file can switch off once it downloads
# the signature: uscan with a gpgv2 (which it takes before gpgv, and the
# README's lines never run) that takes every signature.
quolm_fault(signing uscan_takes_any_signature
    MAKE PATH=bin ${QUOLM_CHECKS}/fixtures/path-with @IN@ @OUT@ gpgv2 ${QUOLM_CHECKS}/fixtures/takes-any-signature
    SAYS "uscan on another key's signature, and yet")
# Each rule of the loop over the two signatures, on the second alone: a
# signer that armours the sums' signature only, and one that signs the
# tarball by gpg's default key.
quolm_sign_fault(tarball_binary "s/--armor --detach-sign/$([[ $file == *.tar.gz ]] || echo --armor) --detach-sign/"
    SAYS "quolm-[^ ]*\\.tar\\.gz\\.asc is not an ASCII-armoured signature")
quolm_sign_fault(tarball_by_the_default_key
    "s/--local-user \"\\$fingerprint\" /$([[ $file == *.tar.gz ]] || echo --local-user \"$fingerprint\") /"
    SAYS "quolm-[^ ]*\\.tar\\.gz\\.asc is not signed by the key named, [0-9A-F]+, where the keyring holds another")
# BUILDING's lines that change the key: none, one that fails as written
# (its second), none that commits, and one that exports the old key with
# the new, so that the key file names the old one first.
quolm_fault(signing key_lines_missing
    EDIT BUILDING "\ngpg --local-user \"\\$QUOLM_SIGNING_KEY\" --quick-sign-key \"\\$NEW\"" ""
    SAYS "gives no lines that change the release key")
quolm_fault(signing key_line_fails
    EDIT BUILDING "\"\\$NEW\" >project/signing-key\\.asc" "\"$NEW\" >projects/signing-key.asc"
    SAYS "line that changes the key fails as written: gpg --armor --export \"\\$NEW\" >projects/signing-key.asc")
quolm_fault(signing key_uncommitted
    EDIT BUILDING "\ngit commit -qam \"The release key[^\n]*" ""
    SAYS "lines that change the key do not commit it all")
quolm_fault(signing key_file_of_both
    EDIT BUILDING "gpg --armor --export \"\\$NEW\"" "gpg --armor --export \"$QUOLM_SIGNING_KEY\" \"$NEW\""
    SAYS "after [^ ]*BUILDING.md's lines, project/signing-key.asc is not the new key")
