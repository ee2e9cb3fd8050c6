#pragma once
// The desktop's way to an installed printer's settings window: one desktop entry (the
// freedesktop Desktop Entry format) per printer, "<printer>: printer settings", in the
// applications folder the platform layer names. It runs the print command with --settings, the
// request a print dialog's Properties sends through the helper.
#include <string>

namespace stallord {

// The entry's file for the printer's name as the spooler spells it.
std::string SettingsEntryPath(const std::wstring& printerName);
// The entry's text; `printCommand` is the print command's path.
std::string SettingsEntryText(const std::wstring& printerName, const std::string& printCommand);

// Writes the printer's entry (again) and reports it; a failure is reported, the installation
// goes on.
void AddSettingsEntry(const std::wstring& printerName);
// Deletes the printer's entry when there is one.
void RemoveSettingsEntry(const std::wstring& printerName);

}  // namespace stallord
