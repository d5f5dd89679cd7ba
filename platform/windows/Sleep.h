// Sleep: on Windows, KERNEL32's own.  A Windows build puts this folder, not
// platform/, on the include path (platform/CMakeLists.txt): Quolm.cpp's
// "Sleep.h" is this file there, and ../Sleep.h everywhere else.

#ifndef QUOLM_SLEEP_H
#define QUOLM_SLEEP_H

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#endif
