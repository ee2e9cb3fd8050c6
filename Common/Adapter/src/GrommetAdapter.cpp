/*
 * Gives typed access to the grommet mark settings, each stored under its own key. Getters supply a
 * default for a missing value, and counts and the distribution type also pass through
 * GetTruncated, which guards the conversion to int. Setters take a pointer and go through
 * SetDouble or SetInt, where null means that nothing is written. The apply-to-sheet flag and the
 * page and sheet gaps are only read here.
 */
#include "Adapter/GrommetAdapter.h"

#include <cmath>
#include <limits>

namespace {

constexpr const char* kFixedBottom = "Edit/GrommetMark/Distribution/FixedDistance/Bottom";
constexpr const char* kFixedLeft = "Edit/GrommetMark/Distribution/FixedDistance/Left";
constexpr const char* kFixedRight = "Edit/GrommetMark/Distribution/FixedDistance/Right";
constexpr const char* kFixedTop = "Edit/GrommetMark/Distribution/FixedDistance/Top";
constexpr const char* kCountBottom = "Edit/GrommetMark/Distribution/Perside/Bottom";
constexpr const char* kCountLeft = "Edit/GrommetMark/Distribution/Perside/Left";
constexpr const char* kCountRight = "Edit/GrommetMark/Distribution/Perside/Right";
constexpr const char* kCountTop = "Edit/GrommetMark/Distribution/Perside/Top";
constexpr const char* kDistributionType = "Edit/GrommetMark/Distribution/Type";
// Each corner has two distances under separate keys, such as BottomLeft and LeftBottom, so
// swapping the two words addresses a different value.
constexpr const char* kBottomLeft = "Edit/GrommetMark/Corner/Distance/BottomLeft";
constexpr const char* kBottomRight = "Edit/GrommetMark/Corner/Distance/BottomRight";
constexpr const char* kLeftBottom = "Edit/GrommetMark/Corner/Distance/LeftBottom";
constexpr const char* kLeftTop = "Edit/GrommetMark/Corner/Distance/LeftTop";
constexpr const char* kRightBottom = "Edit/GrommetMark/Corner/Distance/RightBottom";
constexpr const char* kRightTop = "Edit/GrommetMark/Corner/Distance/RightTop";
constexpr const char* kTopLeft = "Edit/GrommetMark/Corner/Distance/TopLeft";
constexpr const char* kTopRight = "Edit/GrommetMark/Corner/Distance/TopRight";

// Used both for a missing count and for a stored one that doesn't fit an int.
constexpr int kDefaultCount = 2;
constexpr int kDefaultType = 0;

}  // namespace

// The pointer keeps "no value" apart from zero: null returns false and leaves the stored value
// alone, while a pointer to 0.0 writes 0.0. Otherwise the result is that of SetDoubleValue.
bool GrommetAdapter::SetDouble(const char* key, const double* value) {
  return value != nullptr && SetDoubleValue(key, *value);
}
bool GrommetAdapter::SetInt(const char* key, const int* value) { return value != nullptr && SetIntValue(key, *value); }

// A value no int can hold reads as the default rather than as an undefined conversion.
int GrommetAdapter::GetTruncated(const char* key, int defaultValue) {
  // Truncation goes toward zero, so 2.9 reads as 2 and -2.9 as -2. It comes before the range test
  // so that 2147483647.5, which truncates to the largest int, is still accepted.
  const double value = std::trunc(GetDoubleValue(key, defaultValue));
  // The condition is written as a negated "in range" because NaN fails both comparisons and so
  // ends up at the default, as do infinities and values such as 3e9. Casting any of these to int
  // would be undefined behaviour. Negative values within the range pass, so callers can't rely on
  // a count being at least 0.
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) return defaultValue;
  return static_cast<int>(value);
}

// Distances are passed through in both directions without conversion or range check; a missing one
// reads as 0.0.
double GrommetAdapter::GetFixedDistanceBottom() { return GetDoubleValue(kFixedBottom, 0.0); }
bool GrommetAdapter::SetFixedDistanceBottom(const double* mm) { return SetDouble(kFixedBottom, mm); }
double GrommetAdapter::GetFixedDistanceLeft() { return GetDoubleValue(kFixedLeft, 0.0); }
bool GrommetAdapter::SetFixedDistanceLeft(const double* mm) { return SetDouble(kFixedLeft, mm); }
double GrommetAdapter::GetFixedDistanceRight() { return GetDoubleValue(kFixedRight, 0.0); }
bool GrommetAdapter::SetFixedDistanceRight(const double* mm) { return SetDouble(kFixedRight, mm); }
double GrommetAdapter::GetFixedDistanceTop() { return GetDoubleValue(kFixedTop, 0.0); }
bool GrommetAdapter::SetFixedDistanceTop(const double* mm) { return SetDouble(kFixedTop, mm); }

// Counts are written as int but read as double, so a stored fraction is cut off by GetTruncated.
// The way through double loses nothing, since a double holds every 32-bit int exactly.
int GrommetAdapter::GetPerSideCountBottom() { return GetTruncated(kCountBottom, kDefaultCount); }
bool GrommetAdapter::SetPerSideCountBottom(const int* count) { return SetInt(kCountBottom, count); }
int GrommetAdapter::GetPerSideCountLeft() { return GetTruncated(kCountLeft, kDefaultCount); }
bool GrommetAdapter::SetPerSideCountLeft(const int* count) { return SetInt(kCountLeft, count); }
int GrommetAdapter::GetPerSideCountRight() { return GetTruncated(kCountRight, kDefaultCount); }
bool GrommetAdapter::SetPerSideCountRight(const int* count) { return SetInt(kCountRight, count); }
int GrommetAdapter::GetPerSideCountTop() { return GetTruncated(kCountTop, kDefaultCount); }
bool GrommetAdapter::SetPerSideCountTop(const int* count) { return SetInt(kCountTop, count); }
// Returned as stored apart from the truncation; values are not checked against a list of known
// types.
int GrommetAdapter::GetDistributionType() { return GetTruncated(kDistributionType, kDefaultType); }
bool GrommetAdapter::SetDistributionType(const int* type) { return SetInt(kDistributionType, type); }

double GrommetAdapter::GetCornerDistanceBottomLeft() { return GetDoubleValue(kBottomLeft, 0.0); }
bool GrommetAdapter::SetCornerDistanceBottomLeft(const double* mm) { return SetDouble(kBottomLeft, mm); }
double GrommetAdapter::GetCornerDistanceBottomRight() { return GetDoubleValue(kBottomRight, 0.0); }
bool GrommetAdapter::SetCornerDistanceBottomRight(const double* mm) { return SetDouble(kBottomRight, mm); }
double GrommetAdapter::GetCornerDistanceLeftBottom() { return GetDoubleValue(kLeftBottom, 0.0); }
bool GrommetAdapter::SetCornerDistanceLeftBottom(const double* mm) { return SetDouble(kLeftBottom, mm); }
double GrommetAdapter::GetCornerDistanceLeftTop() { return GetDoubleValue(kLeftTop, 0.0); }
bool GrommetAdapter::SetCornerDistanceLeftTop(const double* mm) { return SetDouble(kLeftTop, mm); }
double GrommetAdapter::GetCornerDistanceRightBottom() { return GetDoubleValue(kRightBottom, 0.0); }
bool GrommetAdapter::SetCornerDistanceRightBottom(const double* mm) { return SetDouble(kRightBottom, mm); }
double GrommetAdapter::GetCornerDistanceRightTop() { return GetDoubleValue(kRightTop, 0.0); }
bool GrommetAdapter::SetCornerDistanceRightTop(const double* mm) { return SetDouble(kRightTop, mm); }
double GrommetAdapter::GetCornerDistanceTopLeft() { return GetDoubleValue(kTopLeft, 0.0); }
bool GrommetAdapter::SetCornerDistanceTopLeft(const double* mm) { return SetDouble(kTopLeft, mm); }
double GrommetAdapter::GetCornerDistanceTopRight() { return GetDoubleValue(kTopRight, 0.0); }
bool GrommetAdapter::SetCornerDistanceTopRight(const double* mm) { return SetDouble(kTopRight, mm); }

// Returns the stored int itself, not reduced to 0 or 1, so test it against zero rather than
// comparing it with 1.
int GrommetAdapter::IsApplyToSheet() { return GetIntValue("Edit/GrommetMark/ApplyToSheet", 0); }

// The gaps default to -1.0, unlike the distances above, so a missing gap can be told from a gap of
// 0.
double GrommetAdapter::GetPageGapBottom() { return GetDoubleValue("Grommets/Page/GapBottom", -1.0); }
double GrommetAdapter::GetPageGapLeft() { return GetDoubleValue("Grommets/Page/GapLeft", -1.0); }
double GrommetAdapter::GetPageGapRight() { return GetDoubleValue("Grommets/Page/GapRight", -1.0); }
double GrommetAdapter::GetPageGapTop() { return GetDoubleValue("Grommets/Page/GapTop", -1.0); }
double GrommetAdapter::GetSheetGapBottom() { return GetDoubleValue("Grommets/Sheet/GapBottom", -1.0); }
double GrommetAdapter::GetSheetGapLeft() { return GetDoubleValue("Grommets/Sheet/GapLeft", -1.0); }
double GrommetAdapter::GetSheetGapRight() { return GetDoubleValue("Grommets/Sheet/GapRight", -1.0); }
double GrommetAdapter::GetSheetGapTop() { return GetDoubleValue("Grommets/Sheet/GapTop", -1.0); }
