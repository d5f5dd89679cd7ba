# Sourced by the scripts that run a document's commands as written.
#
# block_commands FILE TEXT: each command of FILE's shell block that holds
# TEXT, after the number of the line that it starts on and a tab; a line
# that ends in a backslash or in && goes on into the next line of its
# block, and the block's last line ends its command.
block_commands() {
    local number=0 inside=false found=false start=0 command="" line out=()
    while IFS= read -r line; do
        number=$((number + 1))
        if [[ $line == '```'* ]]; then
            if $inside; then
                # A last line that goes on goes on into no other block.
                [[ -z $command ]] || out+=("$start"$'\t'"$command")
                command=""
                $found && break
                inside=false out=()
            else
                inside=true
            fi
            continue
        fi
        $inside || continue
        [[ $line == *"$2"* ]] && found=true
        [[ -n $command ]] || start=$number
        if [[ $line == *'\' ]]; then
            command+="${line%\\} "
        elif [[ $line == *'&&' ]]; then
            command+="$line "
        else
            out+=("$start"$'\t'"$command$line")
            command=""
        fi
    done <"$1"
    if $found; then printf '%s\n' "${out[@]}"; fi
}
