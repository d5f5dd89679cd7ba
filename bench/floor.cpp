// The floors: processes that the kernel starts and that do only the least,
// with no C library at all.  Without FLOOR_PAUSE it ends at once (what any
// program pays to be started and to end); with it, it waits for a signal for
// ever (what any process pays to be kept waiting).  Linux on x86-64 and
// aarch64 only; built with -nostdlib -static.

#if defined(__x86_64__)
#define WAIT "1:\n\tmov $34, %%eax\n\tsyscall\n\tjmp 1b"                   // pause()
#define END "mov $231, %%eax\n\txor %%edi, %%edi\n\tsyscall"                 // exit_group(0)
#elif defined(__aarch64__)
// aarch64 has no pause: ppoll(NULL, 0, NULL, NULL) waits the same way.
#define WAIT "1:\n\tmov x0, #0\n\tmov x1, #0\n\tmov x2, #0\n\tmov x3, #0\n\tmov x8, #73\n\tsvc #0\n\tb 1b"
#define END "mov x0, #0\n\tmov x8, #94\n\tsvc #0"                        // exit_group(0)
#else
#error "the bench's floor is written for Linux on x86-64 and aarch64 only"
#endif

extern "C" [[noreturn]] void _start()
{
#ifdef FLOOR_PAUSE
    asm volatile(WAIT ::: "memory");
#endif
    asm volatile(END ::: "memory");
    __builtin_unreachable();
}
