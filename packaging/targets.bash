# Sourced by bash scripts: targets COLUMN... prints, for each row of
# packaging/targets in order, the values of the columns that it names, by
# their names in the header row, one tab between two.  (TARGETS names
# another table.)
quolm_targets_table=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/targets
targets() {
    awk -F '  +' -v want="$*" '
        /^#/ || !NF { next }
        !header {
            for (i = 1; i <= NF; i++) at[$i] = i
            n = split(want, names, " ")
            for (j = 1; j <= n; j++)
                if (!(names[j] in at)) { print "packaging/targets: no column " names[j] > "/dev/stderr"; exit 1 }
            header = NF
            next
        }
        NF != header { print "packaging/targets: " NF " columns where the header has " header ": " $0 > "/dev/stderr"; exit 1 }
        {
            line = $at[names[1]]
            for (j = 2; j <= n; j++) line = line "\t" $at[names[j]]
            print line
        }
    ' "${TARGETS:-$quolm_targets_table}"
}
