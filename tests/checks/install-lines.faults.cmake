# The faults that tests/checks/install-lines must catch, a row each: the
# check, the fault's name, the fixture that has it, and the words that the
# check must fail with (checks.cmake says how each is run).  A row whose
# check this build or release does not have is left out.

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
# Documents without the lines that the check runs: README's removal, the
# install into /usr/local (where the one into ~/.local is left, and must
# not be taken for it), and README's removal from ~/.local.
quolm_fault(install_lines_readme no_removal
    EDIT README "\n```sh\nsudo rm /usr/local/bin/Quolm [^`]*```\n" "\n"
    SAYS "README.md gives no tarball install and remove lines")
quolm_fault(install_lines_building no_install
    EDIT BUILDING "\n```sh\nsudo cmake --install [^\n]*\n```\n" "\n"
    SAYS "BUILDING.md gives no cmake --install line, or README.md no removal")
quolm_fault(install_lines_building no_removal_at_home
    EDIT README "\n```sh\nrm ~/.local/bin/Quolm [^`]*```\n" "\n"
    SAYS "BUILDING.md gives no cmake --install into ~/.local, or README.md no removal from there")
# An install line that installs nothing, and a removal from ~/.local that
# leaves its folders.
quolm_fault(install_lines_building installs_nothing
    EDIT BUILDING "--strip --prefix /usr/local" "--strip --component nothing --prefix /usr/local"
    SAYS "BUILDING.md's cmake --install line installs no Quolm")
quolm_fault(install_lines_building leaves_folders_at_home
    EDIT README " ~/.local/bin ~/.local\n```" "\n```"
    SAYS "BUILDING.md's and README.md's lines into ~/.local and out of it do not leave it as it was")
# The tarball's Quolm that takes two arguments.
quolm_fault(install_lines_readme takes_two_arguments
    MAKE RELEASE=release ${QUOLM_CHECKS}/fixtures/release-with --archive-only @IN@ @OUT@
        ${QUOLM_TARGET_default_archive} $<TARGET_FILE:fixture_deaf_to_term>
    SAYS "the unpacked Quolm 1 2 gave status 0")
# A removal of all share/doc, which leaves a fresh prefix as it was, and
# only the second, with another program's documents, without them.
quolm_fault(install_lines_readme removes_all_documents
    EDIT README "sudo rm -r /usr/local/share/doc/quolm\n(sudo rmdir --ignore-fail-on-non-empty /usr/local/share/man/man1) \\\\\n *(/usr/local/share/doc)\n"
        "sudo rm -r \\2\n\\1\n"
    SAYS "the README's tarball lines do not leave the prefix as it was \\(mkdir -p bin share/doc/other")
quolm_fault(install_lines_readme no_install
    EDIT README "\n```sh\nsudo tar -xzf quolm-[^`]*```\n" "\n"
    SAYS "README.md gives no tarball install and remove lines")
