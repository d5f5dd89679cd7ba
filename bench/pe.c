/* The Windows floors: a PE whose entry only returns, which ends the process
 * with status 0, and with PE_SLEEP one that first calls Sleep(20), as
 * Quolm.exe 20 does. */

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

DWORD mainCRTStartup(void);

DWORD mainCRTStartup(void)
{
#ifdef PE_SLEEP
    Sleep(20);
#endif
    return 0;
}
