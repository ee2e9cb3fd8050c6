#pragma once
// Text, path and number helpers shared across the driver library.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

class SETMULTIPAR_LIST;

// The text in the ANSI code page (Windows-1252); when it does not fit there, in
// ISO-8859-1; when that fails too, in UTF-8.
std::string ToNarrowWithFallback(const wxString& text);
// The part after the last '/' (a backslash is no separator here).
wxString GetFileNameFromPath(const wxString& path);
// The text after the last '/' or '\'; the whole text when it holds neither.
wxString FileNamePart(const wxString& path);
// Removes every " / : * ? < > and |; a backslash stays (a name pattern may name sub-folders).
void StripInvalidFileNameCharacters(wxString& name);
// The nine characters a file name may not hold: \ / : * ? " < > |
void GetInvalidFileNameCharacters(wxArrayString& list);
// Every \ / : < > | ? * & and " becomes '_'.
wxString ReplaceInvalidFileNameCharacters(const wxString& text);
wxString ConvertSlashesToBackslashes(const wxString& path);
// "C:\...\last\name" for a Windows path of three folders or more; shorter ones unchanged.
wxString ShortenPath(const wxString& path, bool withExtension);
// "12.500" -> "12.5", "12.000" -> "12", "3,250" -> "3,25"; texts without '.' or ',' stay.
void TrimTrailingZeros(wxString& number);
bool IsBuiltInChartFile(const wxString& fileName);  // exact names
bool IsRollPaperFormat(const wxString& paperName);  // ignoring case
// The name of a measuring device from the stand-alone and the embedded devices' tables; empty
// for an id in none of them.
wxString FindMeasurementDeviceName(int32_t deviceId);
// "<device name with '_' for blanks>_<patches>.jpg"; an unknown id takes the first stand-alone
// device's name.
wxString GetMeasurementDeviceImageName(int32_t deviceId, int32_t patches);
double PercentOf(double part, double whole);
// The size of an open file, which is left at its start; 0 for null or when seeking fails.
int64_t GetFileSize(FILE* file);
// The screen colour of a CIELAB colour (used when no screen-proof profile is set). Returns 0.
int32_t LabToScreenRgb(double L, double a, double b, unsigned char& red, unsigned char& green,
                       unsigned char& blue);
// Appends every text as a string value of the key (index -2, append), in order. True.
bool AddStringListToParameterList(SETMULTIPAR_LIST& list, const char* key, const std::vector<wxString>& texts);
