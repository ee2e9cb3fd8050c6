// A double spin control that paints its own background: white when enabled, its disabled
// colour otherwise. It exists only as its event table, registered with the others at load.
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "SpinControl/SpinCtrlDbl.h"

namespace spin_tables {

class CPaintedSpinCtrlDbl : public wxSpinCtrlDbl {
 private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxColour fill = IsEnabled() ? *wxWHITE : m_disabledColour;
    dc.SetBrush(wxBrush(fill));
    dc.SetPen(wxPen(fill));
    dc.DrawRectangle(GetClientRect());
  }

  wxColour m_disabledColour = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(CPaintedSpinCtrlDbl, wxSpinCtrlDbl)
  EVT_PAINT(CPaintedSpinCtrlDbl::OnPaint)
wxEND_EVENT_TABLE()

}  // namespace spin_tables
