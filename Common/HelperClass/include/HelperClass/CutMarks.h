#pragma once
// The fixed vocabulary of contour cutting: cut-mark types, the marks each cutter maker
// supports, cutter type ids and per-mark defaults; and two rounding helpers.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using CutMarkCatalogue = std::map<int, std::string>;

void BuildCutMarkCatalogue(CutMarkCatalogue& out);
// Empty when the code is unknown.
std::string GetCutMarkName(const CutMarkCatalogue& catalogue, int code);
// The lowest code with exactly that name; -1 when none (or for an empty name).
int FindCutMarkCode(const CutMarkCatalogue& catalogue, const std::string& name);
// The names of the codes whose bits are set (bit i = code i), "None" when there are
// none, then always "Neolt Cut Mark". Empty for an empty catalogue.
std::vector<std::string> GetCutMarkNames(const CutMarkCatalogue& catalogue, uint64_t mask);

// -1 for an unknown (or empty) maker; names are case-sensitive.
int GetCutterTypeId(const std::string& manufacturer, const std::string& model);
std::vector<std::string> GetCutterMarkNames(const std::string& manufacturer, int cutterTypeId);
double GetCutMarkDefault(int markType, double fallback);

// Halves away from zero; 0 gives +0; NaN gives NaN.
double RoundHalfAwayFromZero(double x);
// The same rounding, clamped to the int range; NaN gives INT_MIN.
int RoundToInt(double x);
