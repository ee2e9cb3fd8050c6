#pragma once
// What the crop-marks panel's two source files share: the type families, the unit conversions
// of its fields and a guard that closes change handling for a block.
#include <cstdint>

#include "FormControls.h"

class wxSpinCtrlDbl;

namespace crop_marks {

constexpr int kFotoba = 38;  // the FOTOBA type with job offsets and signed bleeds

inline bool IsFotoba(int type) { return type == 5 || type == 17 || type == 18 || type == kFotoba; }
inline bool IsICut(int type) { return type >= 6 && type <= 8; }

using finishing_form::Mm;
using finishing_form::SetRangeMm;
using finishing_form::Shown;
using finishing_form::ShowMm;
// The field's value in millimetres.
double ValueMm(const wxSpinCtrlDbl* field);
// Sets the field's text to nothing, with the text event.
void EmptyText(wxSpinCtrlDbl* field);
void SetUnitFormat(wxSpinCtrlDbl* field);
// "%.2f" in millimetres, "%.4f" in any other unit.
void SetLengthFormat(wxSpinCtrlDbl* field);

// Clears a flag for the block and puts back what it held.
class FlagOff {
 public:
  explicit FlagOff(bool& flag) : m_flag(flag), m_saved(flag) { m_flag = false; }
  ~FlagOff() { m_flag = m_saved; }
  FlagOff(const FlagOff&) = delete;
  FlagOff& operator=(const FlagOff&) = delete;

 private:
  bool& m_flag;
  bool m_saved;
};

}  // namespace crop_marks
