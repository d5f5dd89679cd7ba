/* Exits 0 where this machine's kernel itself runs 32-bit x86 programs, 3
 * where something else runs them, and cannot start at all where nothing
 * can (Exec format error, status 126 from the shell).  A 32-bit process on
 * a 64-bit kernel is told "x86_64" by uname; qemu-user, which a binfmt
 * handler for i386 starts in the kernel's place, says "i686" (and so does
 * the kernel under `linux32`, where the virtual machine is the safe way).
 * No C library: nothing but two system calls, by the i386 gate. */
struct names {
    char field[6][65];
};

static long call(long number, long first)
{
    long result;
    __asm__ volatile("int $0x80" : "=a"(result) : "a"(number), "b"(first) : "memory");
    return result;
}

void _start(void)
{
    static const char native[] = "x86_64";
    struct names names;
    long status = 2;
    if (call(122 /* uname */, (long)&names) == 0) {
        status = 0;
        for (int i = 0; i < (int)sizeof native; i++) {
            if (names.field[4][i] != native[i]) {
                status = 3;
            }
        }
    }
    for (;;) {
        call(1 /* exit */, status);
    }
}
