// Sleep: on Windows, KERNEL32's own.

#ifndef QUOLM_SLEEP_H
#define QUOLM_SLEEP_H

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#endif
