#pragma once
// The small levelled text log that the installer, the set-up library and the helper each build
// in with their own state: one dated file, one line per call, opened and closed for every line.
// Formats are printf-style; in the wide writer "%s" takes a wide string, as its callers expect.
#include <cstdint>

// Level prefixes: 1 " **ERROR**", 2 " WARNING:", 3 " SUCCESS:", 4 " INFO:", others none.
void LogSetConfigFile(const wchar_t* path);
int LogReadConfigInt(const wchar_t* section, const wchar_t* key);
void LogInit(const wchar_t* baseName);
void LogUninit();
void LogSetLevel(int level);
void LogWrite(int level, const wchar_t* format, ...);
void LogWriteA(int level, const char* format, ...);
// Writes the system's text of an error code at level 2 as "GetLastError(): <text>".
void LogLastError(std::uint32_t code);

// The log file path fixed by LogInit (empty before), for callers that tell users where it is.
const wchar_t* LogFilePath();
