#!/usr/bin/env bash
# api_calls_test.sh WINE EXE
#
# Every Windows API call that Quolm.exe's own code makes during a 5 ms pause,
# as Wine's relay trace shows it: the calls, in the process that runs the
# program, whose return address lies inside the program's image.  Only the
# start-up's look at the system and its splitting of the command line, Sleep
# and the exit: no file,
# registry, environment, console or window function.  The Windows
# counterpart of system_calls_test.
set -euo pipefail
wine=$1 exe=$2
allowed=" KERNEL32.GetVersion KERNEL32.GetModuleHandleA KERNEL32.GetProcAddress msvcrt.__wgetmainargs
          msvcrt.__getmainargs KERNEL32.Sleep msvcrt.exit "
allowed=${allowed//$'\n'/ }

# Wine's launcher maps the program too, to look at it: the image's place is
# taken from the module trace of each process (+pid puts "pid:thread:"
# before every line).  The trace of one run is some 60 MB.  The run has a
# limit of its own: a Quolm.exe that never returned is ended there, with what
# it started (timeout signals its whole process group).
if ! seen=$(WINEDEBUG=+pid,+relay,+module timeout -k 5 20 "$wine" "$exe" 5 2>&1 >/dev/null | LC_ALL=C awk -v image="\\\\$(basename "$exe")\"" '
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
        if (ret >= first[pid] && ret < end[pid]) {
            name = substr($0, index($0, ":Call ") + 6)
            print substr(name, 1, index(name, "(") - 1)
        }
    }'); then
    echo "Quolm.exe 5 did not end by itself within 20 s"
    exit 1
fi
seen=${seen//$'\n'/ }

faults=()
for name in $seen; do
    [[ $allowed == *" $name "* ]] || faults+=("$name")
done

echo "Quolm.exe called: ${seen:-nothing}"
if [[ " $seen " != *" KERNEL32.Sleep "* ]]; then
    echo "no call to Sleep seen from the program's image: the trace was not understood"
    exit 1
fi
if ((${#faults[@]})); then
    printf 'Quolm.exe called what it must not:\n'
    printf '  %s\n' "${faults[@]}"
    exit 1
fi
