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
# Every command on PATH, the first of each name, linked by one ln: a
# process for each of a few thousand commands takes minutes on a loaded
# virtual machine.
mkdir "$work/bin"
declare -A path_of
commands=()
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
    for found in "$folder"/*; do
        name=${found##*/}
        [[ -z ${path_of[$name]+set} && -x $found && ! -d $found ]] || continue
        path_of[$name]=$found
        commands+=("$found")
    done
done
ln -s -t "$work/bin" -- "${commands[@]}"
failed=0
for need in "${needs[@]}"; do
    read -r package what <<<"$need"
    [[ $what == git && ! -e .git ]] && continue
    # All of them but this one.
    rm -f "$work/bin/$what"
    status=0
    said=$(PATH=$work/bin packaging/release --host-and-windows "$work/release" 2>&1) || status=$?
    [[ -z ${path_of[$what]+set} ]] || ln -s "${path_of[$what]}" "$work/bin/$what"
    if ((status == 0)) || ! grep -q "apt-get install.* $package\( \|$\)" <<<"$said"; then
        echo "without $what, packaging/release does not name $package (status $status):"
        echo "$said" | tail -n 5
        failed=1
    else
        echo "without $what: $(grep 'apt-get install' <<<"$said")"
    fi
done
exit "$failed"
