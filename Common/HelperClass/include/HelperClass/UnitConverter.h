#pragma once
// Lengths between the six units of measure, and their number formats.
#include <atomic>
#include <cstdint>

#include <wx/string.h>

enum MeasureUnit : int32_t {
  UNIT_MM = 0,
  UNIT_CM = 1,
  UNIT_INCH = 2,
  UNIT_M = 3,
  UNIT_FOOT = 4,
  UNIT_POINT = 5,
};

class UnitConverter {
 public:
  int32_t GetUnit() const { return m_current.load(); }
  int32_t GetPreviousUnit() const { return m_previous.load(); }
  // The current unit becomes the previous one; the code is not checked.
  void SetUnit(int32_t unit);

  double Convert(double value, int32_t from, int32_t to) const;
  double ConvertToCurrent(double value, int32_t from) const { return Convert(value, from, GetUnit()); }
  double ConvertFromPrevious(double value) const { return Convert(value, GetPreviousUnit(), GetUnit()); }
  // The value in the current unit, with three decimals for inch and foot, four for
  // metre and two otherwise.
  wxString FormatValue(double value, int32_t from) const;
  // The translated name of the current unit; empty for an unknown code.
  wxString GetUnitName() const;

 private:
  // Atomic: worker threads format values while the user interface may change the unit.
  std::atomic<int32_t> m_current{UNIT_INCH};
  std::atomic<int32_t> m_previous{UNIT_INCH};
};

// The process-wide converter (the display unit of the user interface).
UnitConverter& GetUnitConverter();

// value times the unit's factor to millimetres; 0 for an unknown code.
double ConvertToMillimetres(double value, int32_t unit);
wxString GetNumberFormatForUnit(int32_t unit);
wxString GetNumberFormatForCurrentUnit();
// The value printed with the format, or with the current unit's format when it is empty.
wxString FormatNumberForCurrentUnit(double value, const wxString& format);
// A text that reads as a number is reprinted as above; any other text is returned as is.
wxString FormatNumberTextForCurrentUnit(const wxString& text, const wxString& format);
wxString GetDecimalSeparator();
// "Millimeters", "Centimeters", "Inches", "Meters", "Feet" (any case); others give 0.
int32_t UnitCodeFromName(const wxString& name);
