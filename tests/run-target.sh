#!/bin/sh
# run-target.sh QEMU ROOT PROGRAM [ARG...]
#
# How the test programs of a target that qemu runs here are started (the
# build's emulator): under QEMU, with ROOT for its dynamic loader; or, with
# QUOLM_NATIVE set, on this machine's own kernel, where it can run them (the
# x86-64 kernel runs 32-bit x86 programs).  Where it cannot, each test says
# so in the words that ctest takes for a skip, and the listing of the tests
# runs under QEMU.
qemu=$1 root=$2
shift 2
if [ -n "${QUOLM_NATIVE:-}" ]; then
    "$1" --gtest_list_tests >/dev/null 2>&1
    if [ $? -ne 126 ]; then
        exec "$@"
    fi
    case " $* " in
        *" --gtest_list_tests "*) ;;
        *) echo "[  SKIPPED ] this machine's kernel cannot run the target's programs natively"
           exit 0 ;;
    esac
fi
exec "$qemu" -L "$root" "$@"
