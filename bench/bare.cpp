// The floor: a process that the kernel starts and that ends at once, with
// no C library at all.  x86-64 Linux only; built with -nostdlib -static.
// Its cost is the exec and the exit, which no program can go below.

extern "C" [[noreturn]] void _start()
{
    asm volatile("mov $231, %eax\n\t"  // exit_group
                 "xor %edi, %edi\n\t"  // status 0
                 "syscall");
    __builtin_unreachable();
}
