#pragma once
// The folders of the driver library: the program folder (dictionaries, icons, monitor
// profiles) and the machine-wide data folder. Every folder path ends with '/'.
#include <stdexcept>
#include <string>

#include <wx/string.h>

#include "Localization/ProgramFolder.h"

// The system's random source failed.
class EntropyError : public std::runtime_error {
 public:
  EntropyError(int status, const std::string& what) : std::runtime_error(what), m_status(status) {}
  int status() const { return m_status; }

 private:
  int m_status;
};

// Keeps the program folder, makes this run's unique id and creates the data folders.
// Throws EntropyError when no random id can be made (the folders are then not created).
void InitializeCommonServices(const wxString& programFolder);

// The common application-data folder + "Zantrel/Zantrel Tarvo Vururazir Driver/",
// determined once; empty (and asked again next time) when it cannot be determined.
wxString GetDataFolder();
// Creates the data folder and its "Temp" folder with their parents; failures are not reported.
void EnsureDataFolders();

wxString GetTempFolder();
wxString GetBackupFolder();
// Unique per run: data folder + "ClientPreview/" + the run's id + "/".
wxString GetClientPreviewFolder();
wxString GetLogosFolder();
wxString GetMonitorProfileFolder();
wxString GetIconsFolder();
// The user's cache folder + "/Qorvik" (no trailing separator); created when missing.
wxString GetQorvikDataFolder();

// The run's unique id, empty before InitializeCommonServices.
wxString GetInstanceUuid();
// A random version-4 UUID in lower-case 8-4-4-4-12 form.
wxString GenerateUuidString();
