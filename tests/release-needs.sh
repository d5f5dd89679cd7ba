#!/usr/bin/env bash
# release-needs.sh: packaging/release names each tool that it lacks.  For
# each command that `packaging/release --needs --host-and-windows` names,
# a PATH of this machine's commands less that one: the release must stop at
# once, naming the Debian package that has it.  (git only in a checkout,
# where the source tarball needs it.)
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t needs < <(packaging/release --needs --host-and-windows)
# Every command on PATH, the first of each name.
mkdir "$work/bin"
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
    for found in "$folder"/*; do
        [[ -x $found && ! -d $found && ! -e $work/bin/${found##*/} ]] && ln -s "$found" "$work/bin/${found##*/}"
    done
done
failed=0
for need in "${needs[@]}"; do
    read -r package what <<<"$need"
    [[ $what == git && ! -e .git ]] && continue
    # All of them but this one.
    hidden=$(readlink "$work/bin/$what" || true)
    rm -f "$work/bin/$what"
    status=0
    said=$(PATH=$work/bin packaging/release --host-and-windows "$work/release" 2>&1) || status=$?
    [[ -z $hidden ]] || ln -s "$hidden" "$work/bin/$what"
    if ((status == 0)) || ! grep -q "apt-get install.* $package\( \|$\)" <<<"$said"; then
        echo "without $what, packaging/release does not name $package (status $status):"
        echo "$said" | tail -n 5
        failed=1
    else
        echo "without $what: $(grep 'apt-get install' <<<"$said")"
    fi
done
exit "$failed"
