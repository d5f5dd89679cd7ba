/* The start of Quolm.exe: what mingw-w64's crt2.o would do, less all that
 * Quolm does not need.  msvcrt.dll splits the command line into the argument
 * vector as it does for every program built against it; then main runs and
 * its status goes to exit.
 *
 * In C, not C++: C++ forbids calling main. */

#include <stdlib.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

/* msvcrt.dll's, as its own start-up code declares it. */
typedef struct {
    int newmode;
} quolm_startupinfo;
int __cdecl __getmainargs(int* argc, char*** argv, char*** envp, int expand_wildcards,
                          quolm_startupinfo* info);
typedef int(__cdecl* quolm_wgetmainargs)(int* argc, wchar_t*** argv, wchar_t*** envp,
                                          int expand_wildcards, quolm_startupinfo* info);

int main(int argc, char* argv[]);

void mainCRTStartup(void);
void __main(void);
void _pei386_runtime_relocator(void);

/* The ANSI vector is the Unicode command line converted with "best fit":
 * fullwidth digits become digits and U+2212 a minus sign, so that the reading
 * would see a number where Linux sees none.  Where the system keeps the
 * command line in Unicode (NT: the top bit of GetVersion clear), the vector
 * comes from it, each character outside ASCII made '?', in place: a byte is
 * never wider than the UTF-16 unit that it replaces.  msvcrt.dll may be older
 * than __wgetmainargs, which is then looked up in vain. */
static int unicode_arguments(int* argc, char*** argv, quolm_startupinfo* info)
{
    if (GetVersion() & 0x80000000UL)
        return 0;
    /* Through void (*)(void), which GCC lets any function pointer become. */
    const quolm_wgetmainargs wgetmainargs = (quolm_wgetmainargs)(void (*)(void))GetProcAddress(
        GetModuleHandleA("msvcrt.dll"), "__wgetmainargs");
    wchar_t** wide = NULL;
    wchar_t** wide_envp = NULL;
    if (wgetmainargs == NULL)
        return 0;
    /* Old msvcrt.dll returns nothing: the vector itself tells success. */
    wgetmainargs(argc, &wide, &wide_envp, 0, info);
    if (wide == NULL)
        return 0;
    for (int i = 0; i < *argc; ++i) {
        const wchar_t* from = wide[i];
        char* to = (char*)wide[i];
        wchar_t c;
        do {
            c = *from++;
            *to++ = c < 0x80 ? (char)c : '?';
        } while (c != 0);
    }
    *argv = (char**)wide;
    return 1;
}

/* The linker's default entry point for a console program. */
void mainCRTStartup(void)
{
    /* If msvcrt cannot build the vector, main sees no argument at all. */
    int argc = 0;
    char** argv = NULL;
    char** envp = NULL;
    quolm_startupinfo info = {0};
    /* No wildcard expansion: it would read folders, and change the delay. */
    if (!unicode_arguments(&argc, &argv, &info)) {
        argc = 0;
        __getmainargs(&argc, &argv, &envp, 0, &info);
    }
    exit(main(argc, argv));
}

/* gcc calls __main at the top of main to run static constructors, and ld
 * refers to the relocator for data imported without __declspec(dllimport).
 * Quolm has neither; the build checks that (platform.cmake). */
void __main(void)
{
}

void _pei386_runtime_relocator(void)
{
}
