/* The Windows floors: a PE whose entry only returns, which ends the process
 * with status 0, and with PE_SLEEP one that first calls Sleep(20), as
 * Quolm.exe 20 does.  With PE_MSVCRT, one that also takes its argument
 * vector from msvcrt.dll and ends through its exit, as Quolm.exe's start-up
 * does: what loading msvcrt.dll costs, apart from Quolm.exe's own code. */

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#ifdef PE_MSVCRT
#include <stdlib.h>

/* msvcrt.dll's, with its last argument as a pointer to the new-mode flag. */
int __cdecl __getmainargs(int* argc, char*** argv, char*** envp, int expand_wildcards, int* newmode);
#endif

DWORD mainCRTStartup(void);

DWORD mainCRTStartup(void)
{
#ifdef PE_MSVCRT
    int argc = 0;
    int newmode = 0;
    char** argv = NULL;
    char** envp = NULL;
    __getmainargs(&argc, &argv, &envp, 0, &newmode);
#endif
#ifdef PE_SLEEP
    Sleep(20);
#endif
#ifdef PE_MSVCRT
    exit(argc == 2 ? 0 : 1);
#endif
    return 0;
}
