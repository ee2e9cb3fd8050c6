#pragma once
// File and code-page routines of the ticket library.
#include <cstdio>
#include <string>

// Replaces target by existing in one rename. Empty on success, else a message naming both
// files, the error and the current folder.
std::string ForceRename(const std::string& existing, const std::string& target);
// Null when the name is not UTF-8 or the file cannot be opened.
FILE* OpenFileUtf8(const char* name, const char* mode);
// The ANSI code page (Windows-1252) <-> wide text.
std::wstring AnsiToWideString(const std::string& ansi);
std::string WideToAnsiString(const std::wstring& wide);
