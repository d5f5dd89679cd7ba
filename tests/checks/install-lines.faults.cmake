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
