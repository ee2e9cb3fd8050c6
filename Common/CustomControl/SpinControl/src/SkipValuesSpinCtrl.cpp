/*
 * Moves the shown number off excluded values, upward or downward. A spin event calls AdjustValue
 * with its own direction, and losing the focus calls it upward for whatever was typed. m_spinning
 * tells AdjustValue that it runs inside a spin event.
 */
#include "SpinControl/SkipValuesSpinCtrl.h"

#include <algorithm>

wxBEGIN_EVENT_TABLE(CSkipValuesSpinCtrl, wxSpinCtrl)
  EVT_SPIN_UP(wxID_ANY, CSkipValuesSpinCtrl::OnSpin)
  EVT_SPIN_DOWN(wxID_ANY, CSkipValuesSpinCtrl::OnSpin)
  EVT_KILL_FOCUS(CSkipValuesSpinCtrl::OnKillFocus)
  EVT_SET_FOCUS(CSkipValuesSpinCtrl::OnSetFocus)
wxEND_EVENT_TABLE()

bool CSkipValuesSpinCtrl::IsExcluded(int value) const {
  return std::find(m_excluded.begin(), m_excluded.end(), value) != m_excluded.end();
}

void CSkipValuesSpinCtrl::AdjustValue(int value, bool up) {
  if (!IsExcluded(value)) {
    if (!m_spinning) SetValue(value);
    return;
  }
  // With 4 excluded and up true, 4 becomes 5; while spinning, 4 is written so that the button's
  // step gives 5.
  const int step = up ? 1 : -1;
  while (IsExcluded(value) && value >= GetMin() && value <= GetMax()) value += step;
  value = std::clamp(value, GetMin(), std::max(GetMin(), GetMax()));
  // The button applies its own step after this one.
  if (m_spinning) value -= step;
  SetValue(value);
}

void CSkipValuesSpinCtrl::OnSpin(wxSpinEvent& event) {
  m_spinning = true;
  AdjustValue(event.GetPosition(), event.GetEventType() == wxEVT_SPIN_UP);
  m_spinning = false;
  event.Skip();
}

void CSkipValuesSpinCtrl::OnKillFocus(wxFocusEvent& event) {
  AdjustValue(GetValue(), true);
  event.Skip();
}

void CSkipValuesSpinCtrl::OnSetFocus(wxFocusEvent& event) {
  SetSelection(-1, -1);
  event.Skip();
}
