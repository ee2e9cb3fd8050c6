#pragma once
// Two hand-kept forms of the printer-specific option tabs: they only create and lay out their
// controls; the owning tab reads and writes them, translates the labels and sets ranges.
#include <wx/panel.h>

class CEllipsizedRadioButton;
class CLabelWithEllipsis;
class CTransparentStaticText;
class wxSpinCtrlDbl;
class wxStaticLine;
class wxStaticText;

// Where the cutter's force, velocity, offset and repeat count are controlled.
class Special_Cutter_Parameters_5_0 : public wxPanel {
 public:
  Special_Cutter_Parameters_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  wxStaticText* m_title;
  wxStaticLine* m_line;
  CEllipsizedRadioButton* m_atRip;
  wxStaticText* m_forceLabel;
  wxSpinCtrlDbl* m_force;
  wxStaticText* m_forceUnit;
  wxStaticText* m_velocityLabel;
  wxSpinCtrlDbl* m_velocity;
  wxStaticText* m_velocityUnit;
  wxStaticText* m_offsetLabel;
  wxSpinCtrlDbl* m_offset;
  wxStaticText* m_offsetUnit;
  wxStaticText* m_repeatLabel;
  wxSpinCtrlDbl* m_repeat;
  wxStaticText* m_repeatUnit;
  CEllipsizedRadioButton* m_atPrinter;
};

// Where the page spacing is controlled.
class Special_PrinterHeadSpeed_5_0 : public wxPanel {
 public:
  Special_PrinterHeadSpeed_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  CLabelWithEllipsis* m_title;
  wxStaticLine* m_line;
  CEllipsizedRadioButton* m_atRip;
  wxSpinCtrlDbl* m_spacing;
  CTransparentStaticText* m_unit;
  CEllipsizedRadioButton* m_atControlPanel;
};
