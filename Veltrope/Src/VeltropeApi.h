#pragma once
// The exports of libVeltrope.so, as a caller that loads the library by path looks them up.
// Strings are NUL-terminated wide strings; the results are VeltropeResult codes.
#include "VeltropeResult.h"

#define VELTROPE_EXPORT extern "C" __attribute__((visibility("default")))

// Returns 0; nothing to set up before a request.
VELTROPE_EXPORT int Veltrope_Initialize(void* context);
// Stops every thread the library started and releases its singletons; returns 0.
VELTROPE_EXPORT int Veltrope_Cleanup(void* context);
// Sends a spooled PostScript job to the printer's configured device.
VELTROPE_EXPORT int Veltrope_SendJob(void* context, const wchar_t* uniqueId, const wchar_t* jobFile, int reserved1,
                                     int reserved2, const wchar_t* printerName);
// The printer's settings request.
VELTROPE_EXPORT int Veltrope_DisplayUI(void* context, const wchar_t* uniqueId, const wchar_t* printerName);

using PFN_Veltrope_Initialize = int (*)(void*);
using PFN_Veltrope_Cleanup = int (*)(void*);
using PFN_Veltrope_SendJob = int (*)(void*, const wchar_t*, const wchar_t*, int, int, const wchar_t*);
using PFN_Veltrope_DisplayUI = int (*)(void*, const wchar_t*, const wchar_t*);
