#!/usr/bin/env bash
# api_calls_test.sh WINE EXE
#
# Every Windows API call that Quolm.exe's own code makes, as Wine's relay
# trace shows it: the calls, in the process that runs the program, whose
# return address lies inside the program's image, and the argument of each
# Sleep and exit.  For delays from none through long ones to the endless
# one, and for a wrong count: the start-up's look at the system and its
# splitting of the command line, then exactly one Sleep with exactly the
# delay and an exit with status 0, or no Sleep and an exit with status 1.
# No file, registry, environment, console or window function, and nothing
# before main.  The Windows counterpart of system_calls_test.
set -euo pipefail
wine=$1 exe=$2
start="KERNEL32.GetVersion KERNEL32.GetModuleHandleA KERNEL32.GetProcAddress msvcrt.__wgetmainargs"

# Each row: the arguments, then the calls after the start-up's.  A run
# whose delay outlasts the test is ended once it has called Sleep.
rows=(
    "0|KERNEL32.Sleep(0) msvcrt.exit(0)"
    "1|KERNEL32.Sleep(1) msvcrt.exit(0)"
    "250|KERNEL32.Sleep(250) msvcrt.exit(0)"
    "4294967301|KERNEL32.Sleep(5) msvcrt.exit(0)"
    "2147483648|KERNEL32.Sleep(2147483648)"
    "-2|KERNEL32.Sleep(4294967294)"
    "-1|KERNEL32.Sleep(4294967295)"
    "|msvcrt.exit(1)"
    "5 5|msvcrt.exit(1)"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# trace N ARGS...: runs the program under the relay trace into $work/N.  Its
# own limit: a Quolm.exe that never returned is ended there, with what it
# started (timeout signals its whole process group).
trace() {
    local n=$1
    shift
    WINEDEBUG=+pid,+relay,+module timeout -k 5 40 "$wine" "$exe" "$@" >/dev/null 2>"$work/$n" || true
}

# calls N: the calls of the program's own image in $work/N, with the first
# argument of Sleep and exit in decimal.  Wine's launcher maps the program
# too, to look at it: the image's place is taken from the module trace of
# each process (+pid puts "pid:thread:" before every line).
calls() {
    LC_ALL=C awk -v image="\\\\$(basename "$exe")\"" '
        function hex(s,    n, i) {
            n = 0
            for (i = 1; i <= length(s); i++)
                n = n * 16 + index("0123456789abcdef", tolower(substr(s, i, 1))) - 1
            return n
        }
        /trace:module:map_image_into_view mapping PE file / && index($0, image) {
            pid = substr($0, 1, index($0, ":") - 1)
            match($0, /" at 0x[0-9a-fA-F]+-0x[0-9a-fA-F]+/)
            split(substr($0, RSTART + 7, RLENGTH - 7), range, "-0x")
            first[pid] = hex(range[1]); end[pid] = hex(range[2])
            next
        }
        /:Call [A-Za-z0-9_]+\.[A-Za-z0-9_@]+\(.* ret=[0-9a-f]+$/ {
            pid = substr($0, 1, index($0, ":") - 1)
            if (!(pid in first))
                next
            ret = hex(substr($0, index($0, " ret=") + 5))
            if (ret < first[pid] || ret >= end[pid])
                next
            call = substr($0, index($0, ":Call ") + 6)
            name = substr(call, 1, index(call, "(") - 1)
            if (name == "KERNEL32.Sleep" || name == "msvcrt.exit") {
                split(substr(call, length(name) + 2), args, /[,)]/)
                printf "%s(%.0f)\n", name, hex(args[1])
            } else {
                print name
            }
        }' "$work/$1" | tr '\n' ' ' | sed 's/ $//'
}

# The rows side by side; each endless one is ended once the trace shows its
# Sleep, or at its limit.
pids=()
for n in "${!rows[@]}"; do
    read -ra arguments <<<"${rows[$n]%%|*}"
    want=${rows[$n]#*|}
    if [[ $want == *exit* ]]; then
        trace "$n" "${arguments[@]}" &
        pids+=($!)
        continue
    fi
    (
        trace "$n" "${arguments[@]}" &
        tracer=$!
        delay=${want#*Sleep(}
        delay=$(printf '%x' "${delay%)}")
        for _ in $(seq 400); do
            grep -q "Call KERNEL32.Sleep(0*$delay)" "$work/$n" 2>/dev/null && break
            sleep 0.1
        done
        # The timeout that the background trace runs, which ends the rest.
        pkill -TERM -P "$tracer" -x timeout || true
        wait "$tracer" || true
    ) &
    pids+=($!)
done
wait "${pids[@]}"

failed=0
for n in "${!rows[@]}"; do
    want="$start ${rows[$n]#*|}"
    seen=$(calls "$n")
    if [[ $seen == "$want" ]]; then
        echo "Quolm.exe ${rows[$n]%%|*}: $seen"
    else
        echo "Quolm.exe ${rows[$n]%%|*}:"
        echo "  called: ${seen:-nothing}"
        echo "  wanted: $want"
        failed=1
    fi
done
exit $failed
