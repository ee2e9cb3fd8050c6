#pragma once
// Services of the set-up library: progress reports, spooler service control, port look-up,
// deleting files that may be in use, folder trees, path parts and the spooler environment.
#include <cstdint>
#include <string>

#include "Stallord/Stallord.h"

namespace stallord {

// Stores the callback unless it is null: a later call without one keeps reporting to it.
void StoreCallback(SetupProgressCallback callback);

void ReportInfo(const std::wstring& a, const std::wstring& b);
void ReportSuccess(std::uint32_t code, const std::wstring& what);
void ReportError(std::uint32_t code, const std::wstring& what);

bool IsSpoolerRunning();
bool StopSpooler();
bool StartSpooler();

// Registers the port with the monitor; whether the spooler lists it afterwards.
bool AddPrinterPort(const wchar_t* serverName, const std::wstring& portName);
bool PortExists(const wchar_t* serverName, const std::wstring& portName);
int DeleteLockedFile(const std::wstring& path);
// `pattern` is a folder followed by "/*"; everything below the folder goes, the folder stays.
void DeleteFolderTree(const std::wstring& pattern);
bool CopyFolderTree(const std::wstring& source, const std::wstring& target);

long FindLastPathSeparator(const std::wstring& path);
std::wstring GetFileNamePart(const std::wstring& path);
std::wstring StripTrailingSeparator(const std::wstring& path);
std::wstring GetFolderPart(const std::wstring& path);
std::string GetExtensionPart(const std::string& path);

// "Windows x64" for architectures 9 and 6, otherwise "Windows NT x86".
std::uint32_t ProcessorArchitecture();
std::wstring EnvironmentName();

// The folder of the module this code is linked into: the program folder, where the build puts
// the CUPS files and the print command.
std::string LibraryFolder();

// Conversions between the library's wide texts and the platform layer's UTF-8.
std::string U8(const std::wstring& text);
std::wstring W(const std::string& text);

}  // namespace stallord
