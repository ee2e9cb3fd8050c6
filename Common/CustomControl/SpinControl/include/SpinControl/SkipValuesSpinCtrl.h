#pragma once
// An integer spin control that steps over excluded values.
#include <utility>
#include <vector>

#include <wx/spinctrl.h>

class CSkipValuesSpinCtrl : public wxSpinCtrl {
 public:
  using wxSpinCtrl::wxSpinCtrl;

  void SetExcludedValues(std::vector<int> values) { m_excluded = std::move(values); }
  // Shows v, or the next value in the direction that is not excluded, within the range.
  void AdjustValue(int value, bool up);

 private:
  bool IsExcluded(int value) const;
  void OnSpin(wxSpinEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnSetFocus(wxFocusEvent& event);

  std::vector<int> m_excluded;
  bool m_spinning = false;

  wxDECLARE_EVENT_TABLE();
};
