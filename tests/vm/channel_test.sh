#!/usr/bin/env bash
# tests/vm/vm run and tests/vm/serve, which carry each command into the
# virtual machine and its output and status back, here with no machine:
# serve on this side of a channel, and a process standing in for qemu.
# What CI reads from the machine is all that it knows of the 32-bit tests,
# so each way the channel could lose it is a case: the exit status, the
# output whole, arguments, folder, environment and umask as given, and a
# machine that stops mid-command (a failure, not a hang or a pass).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=${WORK:?WORK, the folder for what this test writes}
rm -rf "$work"
build="$work/build dir é"
mkdir -p "$build/vm/channel" "$work/a folder ü"
sleep 600 &
qemu=$!
echo "$qemu" >"$build/vm/qemu.pid"
: >"$build/vm/console.log"
bash "$here/serve" "$build/vm/channel" >"$work/serve.log" 2>&1 &
serve=$!
trap 'touch "$build/vm/channel/stop"; kill "$qemu" 2>/dev/null || :; wait "$serve" || :' EXIT
failed=0
bad() {
    echo "FAIL: $*"
    failed=1
}
run() {
    "$here/vm" run "$build" "$@"
}

# The exit status, each kind of it.
for status in 0 1 3 125 255; do
    got=0
    run sh -c "exit $status" || got=$?
    ((got == status)) || bad "exit $status came back as $got"
done
# A command that cannot run is a failure too.
got=0
run /no/such/program >/dev/null 2>&1 || got=$?
((got != 0)) || bad "a missing program came back as a success"

# The output whole, of both streams, and when it comes slowly.
seq 1 200000 >"$work/expected"
run seq 1 200000 >"$work/got" || bad "seq failed"
cmp -s "$work/expected" "$work/got" || bad "the output of seq 1 200000 came back as $(wc -l <"$work/got") lines"
run sh -c 'echo out; echo err >&2; sleep 0.5; printf last' >"$work/got" || bad "sh failed"
[[ $(cat "$work/got") == $'out\nerr\nlast' ]] || bad "two streams and a late, unended line came back as $(od -c "$work/got")"

# Arguments, the folder, the environment and the umask, as given.
got=$(run printf '<%s>' 'a b' "c'd" '' '$HOME' 'x
y') || bad "printf failed"
[[ $got == "<a b><c'd><><\$HOME><x
y>" ]] || bad "the arguments came back as $got"
got=$(cd "$work/a folder ü" && run pwd) || bad "pwd failed"
[[ $got == "$work/a folder ü" ]] || bad "the folder came back as $got"
got=$(QUOLM_CHANNEL_TEST='a "b" $c' run printenv QUOLM_CHANNEL_TEST) || bad "printenv failed"
[[ $got == 'a "b" $c' ]] || bad "the environment came back as $got"
got=$(umask 027 && run sh -c umask) || bad "umask failed"
[[ $got == 0027 ]] || bad "umask 027 came back as $got"

# Commands side by side, each with its own output and status.
pids=()
for n in 1 2 3 4; do
    (
        got=0
        out=$(run sh -c "sleep 0.$n; echo $n; exit $n") || got=$?
        [[ $out == "$n" && $got == "$n" ]] || { echo "FAIL: side by side, $n came back as $out, status $got"; exit 1; }
    ) &
    pids+=("$!")
done
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done

# The machine gone while a command runs: a failure that says so, at once.
(sleep 1 && kill "$qemu") &
got=0
run sleep 4 >"$work/got" 2>&1 || got=$?
((got != 0)) || bad "a command whose machine stopped came back as a success"
grep -q 'the virtual machine stopped while running sleep 4' "$work/got" ||
    bad "a command whose machine stopped said: $(cat "$work/got")"

((failed == 0)) && echo "the channel carries status, output, arguments, folder, environment and umask"
exit "$failed"
