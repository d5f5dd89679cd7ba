/* The start of Quolm on i386 with musl: musl's own, but for one entry of
 * the auxiliary vector.  Where the kernel offers the vDSO's entry point
 * (AT_SYSINFO), musl makes every system call through it, and the first call
 * faults that page, and a page table for it, into every process held in a
 * pause.  Marked ignored before musl reads it, the entry leaves musl its own
 * way in, int $0x80: the same calls, made to the same kernel.  The vDSO's
 * clock, which musl finds by another entry, stays.  Linked in by
 * --wrap=__libc_start_main, which crt1.o calls. */

#include <elf.h>
#include <stddef.h>

typedef int (*quolm_main)(int, char**, char**);
typedef void (*quolm_hook)(void);

int __real___libc_start_main(quolm_main main, int argc, char** argv, quolm_hook init,
                             quolm_hook fini, quolm_hook ldso);
int __wrap___libc_start_main(quolm_main main, int argc, char** argv, quolm_hook init,
                             quolm_hook fini, quolm_hook ldso);

int __wrap___libc_start_main(quolm_main main, int argc, char** argv, quolm_hook init,
                             quolm_hook fini, quolm_hook ldso)
{
    /* The vector follows the arguments and the environment, each ended by
     * a null pointer; it is pairs of words, ended by AT_NULL. */
    char** p = argv + argc + 1;
    while (*p != NULL)
        ++p;
    for (size_t* entry = (size_t*)(p + 1); entry[0] != AT_NULL; entry += 2)
        if (entry[0] == AT_SYSINFO)
            entry[0] = AT_IGNORE;
    return __real___libc_start_main(main, argc, argv, init, fini, ldso);
}
