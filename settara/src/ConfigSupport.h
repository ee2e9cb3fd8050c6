#pragma once
// Helpers of the configuration store that its interface does not reach.
#include <ctime>
#include <string>
#include <vector>

// 0 "Millimeters", 1 "Centimeters", 2 "Inches", 3 "Meters", 4 "Feet"; anything else "Millimeters".
std::string MeasureUnitName(int unit);
// False when the file cannot be opened; the time is stored only for a non-empty file.
bool GetFileModificationTime(const std::string& path, std::time_t& modified);
// Creates each missing leading folder of path (owner-only permissions).
void CreateDirectories(const std::string& path);
// Appends the pieces between runs of delimiter characters (a leading delimiter gives "").
void SplitString(const std::string& text, std::vector<std::string>& out, const std::string& delimiters);
std::string PathSeparator();
// Throws std::range_error("bad conversion") for text that is not UTF-8.
std::wstring Utf8ToWideChecked(const std::string& utf8);
