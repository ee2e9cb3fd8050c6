#pragma once
// Names and folders the installation and the removal share.
#include <string>
#include <vector>

namespace stallord {

inline constexpr const wchar_t* kDefaultName = L"Zantrel Tarvo Vururazir Driver";
inline constexpr const wchar_t* kMonitorName = L"VeltropePrintMon";
inline constexpr const wchar_t* kMonitorFile = L"QJVMON.dll";
inline constexpr const wchar_t* kPortName = L"Zantrel_Veltrope";
inline constexpr const wchar_t* kHelperImage = L"Tolvane.exe";
inline constexpr const wchar_t* kPortsKey = L"System\\CurrentControlSet\\Control\\Print\\Monitors\\VeltropePrintMon\\Ports";

// The folders of the installation, computed from the machine's well-known folders.
struct Folders {
  std::wstring data;      // ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver
  std::wstring program;   // Program Files/Zantrel/Zantrel Tarvo Vururazir Driver/Driver
  std::wstring windows;   // the Windows folder
  std::wstring programData;
  std::wstring programFiles;
};
Folders ComputeFolders();
// Kept until the next call replaces them.
Folders& CurrentFolders();

}  // namespace stallord
