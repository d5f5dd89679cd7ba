// Sleep: on Windows, KERNEL32's own.

#ifndef QUOLM_SLEEP_H
#define QUOLM_SLEEP_H

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#endif
