#pragma once
// The ticket library's toolkit of small routines that no ticket operation needs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "settara/SticketTypes.h"

// Replaces & ' < > " and the Latin-1 bytes C4 D6 DC E4 F6 FC DF by their entities, in one pass.
void EscapeXmlEntities(std::string& text);
// True when the text holds at least one complete multi-byte UTF-8 sequence.
bool IsUtf8Text(const char* text);
bool IsUtf8Text(const std::string& text);

// ANSI (Windows-1252) <-> UTF-8 into a caller's buffer; null when it does not fit.
char* AnsiToUtf8(char* destination, const char* source, std::size_t size);
// As AnsiToUtf8, with accented letters split into base letter and combining mark.
char* AnsiToUtf8Decomposed(char* destination, const char* source, std::size_t size);
char* Utf8ToAnsi(char* destination, const char* source, std::size_t size);
// std::string forms: a copy of the source when the conversion fails.
std::string AnsiToUtf8(const std::string& source);
std::string AnsiToUtf8Decomposed(const std::string& source);
std::string Utf8ToAnsi(const std::string& source);
wchar_t* AnsiToWide(wchar_t* destination, const char* source, std::size_t size);
char* WideToAnsi(char* destination, const wchar_t* source, std::size_t size);
// True when a byte other than TAB, LF, FF, CR and 0x20..0x7E occurs.
bool NeedsConversion(const char* text);
bool NeedsConversion(const std::string& text);
std::size_t ConversionBufferSize(const char* text);  // 4 per byte plus 4
std::size_t ConversionBufferSize(const std::string& text);
std::ptrdiff_t LastCharIndex(const std::string& text);  // length - 1

// A converted copy (or a plain copy when nothing needs converting); null for null or on failure.
// Free with FreeConverted and the same libraryHeap choice.
char* DuplicateConverted(const char* source, bool toAnsi, bool libraryHeap);
void FreeConverted(char* text, bool libraryHeap);

struct ConvertedParameterArray {
  STICKET_MULTIPAR* original = nullptr;
  STICKET_MULTIPAR* converted = nullptr;
};
// Two shallow copies; texts of the converted copy that need it are converted (C heap).
bool ConvertParameterArray(ConvertedParameterArray& pair, const STICKET_MULTIPAR* records, bool toAnsi);
void FreeConvertedParameterArray(ConvertedParameterArray& pair);

// The ANSI form of a PostScript text string (hexadecimal UTF-16 or UTF-16 with a byte-order mark).
std::string DecodePsTextString(const std::string& text);

// 256-entry byte tables.
using CharTable = std::array<unsigned char, 256>;
enum class CharTableFill { Identity, Zero, Value };
void CharTableInit(CharTable& table, bool identity);
void CharTableSetRange(CharTable& table, unsigned char from, unsigned char to, CharTableFill fill,
                       unsigned char value = 0);
void CharTableSetChars(CharTable& table, const char* chars, CharTableFill fill, unsigned char value = 0);
unsigned char CharTableLookup(const CharTable& table, unsigned char byte);
// Every byte through the table; bytes whose entry is 0 are left out.
std::string CharTableTranslate(const CharTable& table, const std::string& text);

// floor(value + |value * t|) and ceil(value - |value * t|), clamped as RoundToInt32/RoundToUInt32.
int32_t RoundDownWithTolerance(double value, double tolerance);
int32_t RoundUpWithTolerance(double value, double tolerance);
uint32_t RoundDownWithToleranceU(double value, double tolerance);
double RoundToMultiple(double x, double n);
double RoundToFraction(double x, double n);
double SnapToInteger(double x, double tolerance);
bool IsNanOrInfiniteFloat(float x);
uint64_t DoubleToUInt64(double x);  // as RoundToUInt64, the fraction cut off
// The step nearest to step that divides length into whole parts; NaN when there is none.
double FitStep(double step, double length);

// Names of the folder entries matching folder + "*" + suffix, in the order the system gives.
// The folder must end with "/" when the entries inside it are meant.
void ListDirectory(std::list<std::string>& names, const std::string& folder, const std::string& suffix);
