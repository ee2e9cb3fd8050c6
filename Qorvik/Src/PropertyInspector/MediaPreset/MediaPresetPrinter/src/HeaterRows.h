#pragma once
// The five heater rows of the special settings form by the heater type codes they show.
#include <vector>

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "MediaPresetPrinter/SpecialPageForm.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace special_page {

// The five heater rows by their codes: temperature label, spin and unit, "Heater Off" box, and
// the sizers that hold them.
struct HeaterRow {
  int code;
  wxWindow* label;
  wxSpinCtrlDbl* spin;
  wxWindow* unit;
  wxCheckBox* off;
  wxSizer* row;
  wxSizer* group;
  wxWindow* groupLabel;
};

inline std::vector<HeaterRow> HeaterRows(CQorvik_SpecialPage_5_0* f) {
  return {
      {0x10, f->m_heaterPreHeaterTempLabel, f->m_heaterPreHeaterTempSpin, f->m_heaterPreHeaterTempUnitLabel,
       f->m_heaterPreHeaterOffCheck, f->m_heaterPreHeaterTempRowSizer, f->m_heaterPreHeaterRowSizer, f->m_heaterPreHeaterLabel},
      {0x20, f->m_heaterInkTempLabel, f->m_heaterInkTempSpin, f->m_heaterInkTempUnitLabel, f->m_heaterInkHeaterOffCheck,
       f->m_heaterInkTempRowSizer, f->m_heaterPreHeaterRowSizer, f->m_heaterPreHeaterLabel},
      {0x30, f->m_heaterPrintHeaterTempLabel, f->m_heaterPrintHeaterTempSpin, f->m_heaterPrintHeaterTempUnitLabel,
       f->m_heaterPrintHeaterOffCheck, f->m_heaterPrintHeaterTempRowSizer, f->m_heaterPrintHeaterRowSizer, f->m_heaterPrintHeaterLabel},
      {0x40, f->m_heaterPlaneTempLabel, f->m_heaterPlaneTempSpin, f->m_heaterPlaneTempUnitLabel,
       f->m_heaterDryingHeaterOffCheck, f->m_heaterPlaneTempRowSizer, f->m_heaterDryingHeaterRowSizer, f->m_heaterDryingHeaterLabel},
      {0x50, f->m_heaterBlowerTempLabel, f->m_heaterBlowerTempSpin, f->m_heaterBlowerTempUnitLabel,
       f->m_heaterBlowerOffCheck, f->m_heaterBlowerTempRowSizer, f->m_heaterDryingHeaterRowSizer, f->m_heaterDryingHeaterLabel},
  };
}

}  // namespace special_page

using special_page::HeaterRow;
using special_page::HeaterRows;
