# Sourced by the check scripts beside it: what each of them needs to say
# that a package is wrong.  CHECK names the script in its messages.
quolm_recipes=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../packaging/recipes" && pwd)

fail() {
    echo "$CHECK: $*" >&2
    exit 1
}

# holds WHAT LISTING REGEX...: every regex matches a line of the listing.
holds() {
    local what=$1 listing=$2 entry
    shift 2
    for entry; do
        grep -Eq "$entry" <<<"$listing" || fail "$what lacks $entry"
    done
}

# rpm_lint RPM...: rpmlint clean, with Quolm's settings
# (packaging/recipes/rpmlint.toml says what they leave out, and why).
rpm_lint() {
    local lint
    lint=$(rpmlint -c "$quolm_recipes/rpmlint.toml" "$@" | grep -E '^[^ ]+: [EW]: ' || true)
    [[ -z $lint ]] || fail "rpmlint on $*:"$'\n'"$lint"
}
