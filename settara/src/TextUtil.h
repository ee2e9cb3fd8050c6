#pragma once
// Text routines the ticket library shares: UTF-8 <-> wide text and key-path slashes.
#include <string>
#include <vector>

// Empty for null, empty or invalid UTF-8 input.
std::wstring Utf8ToWide(const char* text);
std::string WideToUtf8(const wchar_t* text);

std::string ToSlashPath(const std::string& text);
std::string ToBackslashPath(const std::string& text);
void ToSlashPaths(std::vector<std::string>& target, const std::vector<std::string>& source);
void ReplaceChar(std::string& text, char from, char to);
