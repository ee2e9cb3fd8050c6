/*
 * Converts lengths between six units and formats them for display. One helper per target unit does
 * the arithmetic, and Convert picks the helper. A single shared converter remembers the current
 * unit and the one before it, so that controls can be converted after SetUnit. The free functions
 * below it take their format from the current unit or from a unit passed in.
 */
#include "HelperClass/UnitConverter.h"

#include <wx/intl.h>

#include "Localization/MessageKeys.h"
#include "Localization/TranslationDictionary.h"

namespace {

// Millimetres per point. The point rows of the helpers use this constant, so conversions there and
// back agree.
constexpr double kPoint = 0.3527;

double ToMillimetres(double x, int32_t from) {
  switch (from) {
    case UNIT_MM: return x;
    case UNIT_CM: return x * 10;
    case UNIT_INCH: return x * 254 / 10;
    case UNIT_M: return x * 1000;
    case UNIT_FOOT: return x * 304.8;
    case UNIT_POINT: return x * kPoint;
    // An unknown source unit gives 0 in each of these helpers.
    default: return 0;
  }
}

double ToCentimetres(double x, int32_t from) {
  switch (from) {
    case UNIT_MM: return x / 10;
    case UNIT_CM: return x;
    case UNIT_INCH: return x * 254 / 100;
    case UNIT_M: return x * 100;
    case UNIT_FOOT: return x * 30.48;
    case UNIT_POINT: return x / 10 * kPoint;
    default: return 0;
  }
}

// The metre and foot rows use the rounded constants of the original tables.
double ToMetres(double x, int32_t from) {
  switch (from) {
    case UNIT_MM: return x / 1000;
    case UNIT_CM: return x / 100;
    case UNIT_INCH: return x / 39.37008;
    case UNIT_M: return x;
    case UNIT_FOOT: return x / 3.28084;
    case UNIT_POINT: return x / 1000 * kPoint;
    default: return 0;
  }
}

double ToFeet(double x, int32_t from) {
  switch (from) {
    case UNIT_MM: return x / 304.8;
    case UNIT_CM: return x / 30.48;
    case UNIT_INCH: return x / 12;
    case UNIT_M: return x * 3.28084;
    case UNIT_FOOT: return x;
    case UNIT_POINT: return x / 304.8 * kPoint;
    default: return 0;
  }
}

double ToPoints(double x, int32_t from) {
  switch (from) {
    case UNIT_MM: return x / kPoint;
    case UNIT_CM: return x * 10 / kPoint;
    case UNIT_INCH: return x * 254 / 10 / kPoint;
    case UNIT_M: return x * 1000 / kPoint;
    case UNIT_FOOT: return x * 304.8 / kPoint;
    case UNIT_POINT: return x;
    default: return 0;
  }
}

double ToInches(double x, int32_t from) {
  switch (from) {
    case UNIT_MM: return x * 10 / 254;
    case UNIT_CM: return x * 100 / 254;
    case UNIT_INCH: return x;
    case UNIT_M: return x * 39.37008;
    case UNIT_FOOT: return x * 12;
    case UNIT_POINT: return x * 10 / 254 * kPoint;
    default: return 0;
  }
}

}  // namespace

// The exchange stores the new unit and hands back the old one in one step. Setting the same unit
// twice makes previous and current equal, so the earlier unit is forgotten.
void UnitConverter::SetUnit(int32_t unit) {
  m_previous = m_current.exchange(unit);
}

double UnitConverter::Convert(double value, int32_t from, int32_t to) const {
  // Equal units return the value unchanged, without rounding. This also holds for unknown codes,
  // which would otherwise give 0.
  if (from == to) return value;
  switch (to) {
    case UNIT_MM: return ToMillimetres(value, from);
    case UNIT_CM: return ToCentimetres(value, from);
    case UNIT_M: return ToMetres(value, from);
    case UNIT_FOOT: return ToFeet(value, from);
    case UNIT_POINT: return ToPoints(value, from);
    default: return ToInches(value, from);  // inch and every unknown target
  }
}

// With inches as the current unit, 254 mm gives "10.000". Points get two decimals here but three
// in GetNumberFormatForUnit, so the two are not interchangeable.
wxString UnitConverter::FormatValue(double value, int32_t from) const {
  const int32_t unit = GetUnit();
  const double converted = Convert(value, from, unit);
  switch (unit) {
    case UNIT_INCH:
    case UNIT_FOOT: return wxString::Format("%.3f", converted);
    case UNIT_M: return wxString::Format("%.4f", converted);
    default: return wxString::Format("%.2f", converted);
  }
}

wxString UnitConverter::GetUnitName() const {
  switch (GetUnit()) {
    case UNIT_MM: return TranslateKey(kmm);
    case UNIT_CM: return TranslateKey(kcm);
    case UNIT_INCH: return TranslateKey(kInch);
    case UNIT_M: return TranslateKey("m");
    case UNIT_FOOT: return TranslateKey("Foot");
    case UNIT_POINT: return TranslateKey("kPoint");
    default: return wxString();
  }
}

UnitConverter& GetUnitConverter() {
  // Created on the first call and shared by all callers, so a unit set in one place applies
  // everywhere.
  static UnitConverter converter;
  return converter;
}

double ConvertToMillimetres(double value, int32_t unit) { return ToMillimetres(value, unit); }

wxString GetNumberFormatForUnit(int32_t unit) {
  switch (unit) {
    case UNIT_INCH:
    case UNIT_FOOT:
    case UNIT_POINT: return "%.3f";
    case UNIT_M: return "%.4f";
    default: return "%.2f";
  }
}

wxString GetNumberFormatForCurrentUnit() { return GetNumberFormatForUnit(GetUnitConverter().GetUnit()); }

// The format is applied to a double, so a caller's own format needs exactly one floating-point
// placeholder. An empty one selects the default of the current unit.
wxString FormatNumberForCurrentUnit(double value, const wxString& format) {
  return wxString::Format(format.empty() ? GetNumberFormatForCurrentUnit() : format, value);
}

wxString FormatNumberTextForCurrentUnit(const wxString& text, const wxString& format) {
  double value = 0;
  // Text that does not parse as a number is returned as it came. The value is only formatted, not
  // converted to another unit.
  if (!text.ToDouble(&value)) return text;
  return FormatNumberForCurrentUnit(value, format);
}

wxString GetDecimalSeparator() { return wxLocale::GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER); }

// Case does not matter. Names not listed here, and an empty one, give millimetres, so a caller
// cannot tell an unknown name from "Millimeters".
int32_t UnitCodeFromName(const wxString& name) {
  if (name.IsSameAs("Millimeters", false)) return UNIT_MM;
  if (name.IsSameAs("Inches", false)) return UNIT_INCH;
  if (name.IsSameAs("Centimeters", false)) return UNIT_CM;
  if (name.IsSameAs("Meters", false)) return UNIT_M;
  if (name.IsSameAs("Feet", false)) return UNIT_FOOT;
  return UNIT_MM;
}
