#pragma once
// A double spin control that follows the display unit: it keeps its range and value in
// millimetres and re-expresses them when the unit changes.
#include "Event/TarvoClientView.h"
#include "SpinControl/SpinCtrlDbl.h"

class wxSpinCtrlDblFocus : public wxSpinCtrlDbl, public TarvoClientView {
 public:
  wxSpinCtrlDblFocus();
  ~wxSpinCtrlDblFocus() override;

  // The range and value in millimetres that each unit change converts.
  void SetMillimetres(double minimum, double maximum, double value);

 private:
  void OnUnitChanged(wxCommandEvent& event);
  void OnText(wxCommandEvent& event);

  double m_minMillimetres = 0;
  double m_maxMillimetres = 0;
  double m_valueMillimetres = 0;
  bool m_notify = true;

  wxDECLARE_DYNAMIC_CLASS(wxSpinCtrlDblFocus);
  wxDECLARE_EVENT_TABLE();
};
