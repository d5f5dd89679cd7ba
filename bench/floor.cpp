// The floors: processes that the kernel starts and that do only the work of
// one of the bench's figures, with no C library at all, built with
// -nostdlib -static and laid out as Quolm is.  With no macro it ends at once
// (what any program pays to be started and to end); with FLOOR_PAUSE it
// waits for a signal for ever (what any process pays to be kept waiting);
// with FLOOR_WAIT it waits 20 ms, as Quolm 20 does, asking for the least
// timer slack first where FLOOR_SLACK is set too.  Linux on x86-64, i386
// (from the i486) and aarch64 only.

namespace {

#if defined(__x86_64__)
enum { sys_pause = 34, sys_nanosleep = 35, sys_prctl = 157, sys_exit_group = 231 };
long call(long number, long a = 0, long b = 0)
{
    long result;
    asm volatile("syscall" : "=a"(result) : "a"(number), "D"(a), "S"(b) : "rcx", "r11", "memory");
    return result;
}
#elif defined(__i386__)
enum { sys_pause = 29, sys_nanosleep = 162, sys_prctl = 172, sys_exit_group = 252 };
long call(long number, long a = 0, long b = 0)
{
    long result;
    asm volatile("int $0x80" : "=a"(result) : "a"(number), "b"(a), "c"(b) : "memory");
    return result;
}
#elif defined(__aarch64__)
// aarch64 has no pause: ppoll(NULL, 0, NULL, NULL) waits the same way.
enum { sys_pause = 73, sys_nanosleep = 101, sys_prctl = 167, sys_exit_group = 94 };
long call(long number, long a = 0, long b = 0)
{
    register long x8 asm("x8") = number;
    register long x0 asm("x0") = a;
    register long x1 asm("x1") = b;
    register long x2 asm("x2") = 0;
    register long x3 asm("x3") = 0;
    asm volatile("svc #0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2), "r"(x3) : "memory");
    return x0;
}
#else
#error "the bench's floor is written for Linux on x86-64, i386 and aarch64 only"
#endif

}  // namespace

extern "C" [[noreturn]] void _start()
{
#ifdef FLOOR_PAUSE
    for (;;)
        call(sys_pause);
#endif
#ifdef FLOOR_WAIT
#ifdef FLOOR_SLACK
    call(sys_prctl, 29 /* PR_SET_TIMERSLACK */, 1);
#endif
    static const long twenty_ms[2] = {0, 20000000};  // a timespec for the kernel
    call(sys_nanosleep, reinterpret_cast<long>(twenty_ms), 0);
#endif
    call(sys_exit_group, 0);
    __builtin_unreachable();
}
