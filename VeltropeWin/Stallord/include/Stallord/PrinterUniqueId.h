#pragma once
// The printer's "UniqueID" and "Type" values in its spooler registry key. Shared by the set-up
// library and the helper; each logs through its own text logger.
#include <cstdint>
#include <string>

namespace stallord {

// "System\CurrentControlSet\Control\Print\Printers\<name>\"
std::string PrinterKeyPath(const std::wstring& printerName);

// Creates the values when they are absent. Returns the error of opening the key (nothing is
// written then), otherwise the status of closing it. `writeLog` adds the level-4 line.
std::uint32_t GenerateUniqueID(const std::wstring& printerName, bool writeLog = true);
// Like GenerateUniqueID, but 1 when the key cannot be opened or both values were written, else 0.
int AssignUniqueID(const std::wstring& printerName);
// The printer's unique id as a 260-byte read gives it; empty when the key or value is missing.
std::wstring ReadUniqueID(const std::wstring& printerName);
// Stores `text` in "<user app data>/<unique id>/VeltropeConnection".
bool WriteConnectionFile(const std::wstring& printerName, const std::wstring& text);

}  // namespace stallord
