#pragma once
// The printer set-up library: installs and removes the printer with its driver, port monitor,
// port, registry values and program files. Exports are looked up by name.

#define STALLORD_EXPORT extern "C" __attribute__((visibility("default")))

// Receives the text of each step; its result is ignored.
typedef int (*SetupProgressCallback)(const wchar_t* text);

// 0 when the printer was installed, 100 when a registration step failed.
STALLORD_EXPORT int SetupPsPrinterH(const wchar_t* printerName, const wchar_t* driverPath, const wchar_t* driverName,
                                    SetupProgressCallback callback);
STALLORD_EXPORT int SetupPsPrinter();
// 0 when everything was removed, otherwise the code of the removal step that failed.
STALLORD_EXPORT int CleanPsPrinterH(const wchar_t* driverName, SetupProgressCallback callback);
STALLORD_EXPORT int CleanPsPrinter();
STALLORD_EXPORT int DeleteAllPrinters(const wchar_t* driverName);
// 0 deleted (or no such printer), 112 the deletion failed.
STALLORD_EXPORT int DeletePSPrinter(const wchar_t* printerName);
// 0 renamed, 102 any failure.
STALLORD_EXPORT int RenamePSPrinter(const wchar_t* printerName, const wchar_t* newName);
// 0 shared, 101 any failure.
STALLORD_EXPORT int SharePsPrinter(const wchar_t* printerName);
// 0 a local printer of that name exists, 1 none, -1 the printer list needs more than 2048 bytes.
STALLORD_EXPORT int ExistPrinter(const wchar_t* printerName);
