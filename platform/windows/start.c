/* The start of Quolm.exe: what mingw-w64's crt2.o would do, less all that
 * Quolm does not need.  msvcrt.dll splits the command line into the argument
 * vector as it does for every program built against it; then main runs and
 * its status goes to exit.
 *
 * In C, not C++: C++ forbids calling main. */

#include <stdlib.h>

/* msvcrt.dll's, as its own start-up code declares it. */
typedef struct {
    int newmode;
} quolm_startupinfo;
int __cdecl __getmainargs(int* argc, char*** argv, char*** envp, int expand_wildcards,
                          quolm_startupinfo* info);

int main(int argc, char* argv[]);

void mainCRTStartup(void);
void __main(void);
void _pei386_runtime_relocator(void);

/* The linker's default entry point for a console program. */
void mainCRTStartup(void)
{
    /* If msvcrt cannot build the vector, main sees no argument at all. */
    int argc = 0;
    char** argv = NULL;
    char** envp = NULL;
    quolm_startupinfo info = {0};
    /* No wildcard expansion: it would read folders, and change the delay. */
    __getmainargs(&argc, &argv, &envp, 0, &info);
    exit(main(argc, argv));
}

/* gcc calls __main at the top of main to run static constructors, and ld
 * refers to the relocator for data imported without __declspec(dllimport).
 * Quolm has neither; the build checks that (runtime.cmake). */
void __main(void)
{
}

void _pei386_runtime_relocator(void)
{
}
