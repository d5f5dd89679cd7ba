# The faults that tests/checks/manifests must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.
# quolm_manifest_fault(NAME FILE SED SAYS words): the release's manifests,
# with FILE changed by the sed expression.

function(quolm_manifest_fault name file expression)
    quolm_fault(manifests ${name} ${ARGN}
        MAKE MANIFESTS=manifests ${QUOLM_CHECKS}/fixtures/manifests-with @IN@ @OUT@ ${expression} ${file})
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
# The second entry alone wrong, and its autoupdate alike, so that the
# template agrees: Scoop on 64-bit Windows installs the 32-bit zip, whose
# hash and folder (the first hash, held by sed) are right for it.
quolm_manifest_fault(scoop_64bit_is_the_32bit_zip quolm.json "s/-win64/-win32/g\n/\"hash\": \"[0-9a-f]/{\nx\n/^\$/{\nx\nh\n}\n}"
    SAYS "quolm.json, 64bit: its url names quolm-[^ ]*-win32.zip, not the 64bit zip")
quolm_manifest_fault(shimmed quolm.json "s/^    \"env_add_path\": \"bin\",/    \"env_add_path\": \"bin\", \"bin\": \"bin\\/Quolm.exe\",/"
    SAYS "Quolm is not put on PATH by env_add_path, or is shimmed by bin")
quolm_manifest_fault(no_checkver quolm.json "s/\"checkver\":/\"x-checkver\":/"
    SAYS "no checkver that finds the newest version")
# Scoop's checkver, by what it finds on a releases' page: a regex that
# takes the first number alone, one that takes a major version of one
# digit alone (the last page's, 10.0.1, alone shows it), and another page.
quolm_manifest_fault(checkver_first_number quolm.json "s|\"regex\": \"[^\"]*\"|\"regex\": \"releases/(\\\\\\\\d+)\"|"
    SAYS "checkver finds '1', not the newest, 1.10.0")
quolm_manifest_fault(checkver_one_digit quolm.json "s|\"regex\": \"[^\"]*\"|\"regex\": \"releases/(\\\\\\\\d\\\\\\\\.[\\\\\\\\d.]+)/\"|"
    SAYS "checkver finds '9.99.0', not the newest, 10.0.1, on a page of releases 10.0.1, 9.99.0")
# One that takes one digit of the third number: 1.0.9 over 1.0.10.
quolm_manifest_fault(checkver_one_digit_third quolm.json "s|\"regex\": \"[^\"]*\"|\"regex\": \"releases/(\\\\\\\\d+\\\\\\\\.\\\\\\\\d+\\\\\\\\.\\\\\\\\d)/\"|"
    SAYS "checkver finds '1.0.9', not the newest, 1.0.10, on a page of releases 1.0.10, 1.0.9, 1.0.8")
# And one that takes at most two: 2.3.99 over 2.3.100.
quolm_manifest_fault(checkver_two_digits_third quolm.json "s|\"regex\": \"[^\"]*\"|\"regex\": \"releases/(\\\\\\\\d+\\\\\\\\.\\\\\\\\d+\\\\\\\\.\\\\\\\\d\\\\\\\\d?)/\"|"
    SAYS "checkver finds '2.3.99', not the newest, 2.3.100, on a page of releases 2.3.100, 2.3.99")
quolm_manifest_fault(checkver_elsewhere quolm.json "s|/releases/\",|/download/\",|"
    SAYS "checkver reads https://[^ ]*/download/, not the releases' page")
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
quolm_manifest_fault(scoop_no_license quolm.json "/^    \"license\": /d"
    SAYS "quolm.json: no license")
