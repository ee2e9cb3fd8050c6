#pragma once
// The hand-kept form of the page layout panel: controls and sizers with their design-time
// texts. The owning view sets ranges, formats and labels.
#include <wx/panel.h>

class CButton_Toggle;
class wxChoice;
class wxSpinCtrlDbl;
class wxStaticText;

class CQorvikPageLayoutTab_5_0 : public wxPanel {
 public:
  CQorvikPageLayoutTab_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  wxChoice* m_scaleMode;
  wxSpinCtrlDbl* m_width;
  CButton_Toggle* m_proportional;
  wxSpinCtrlDbl* m_height;
  wxStaticText* m_scaleUnit;
  wxSpinCtrlDbl* m_positionX;
  wxSpinCtrlDbl* m_positionY;
  wxStaticText* m_positionUnit;
  CButton_Toggle* m_alignLeft;
  CButton_Toggle* m_alignHCenter;
  CButton_Toggle* m_alignRight;
  CButton_Toggle* m_alignTop;
  CButton_Toggle* m_alignVCenter;
  CButton_Toggle* m_alignBottom;
  wxChoice* m_rotation;
  CButton_Toggle* m_flipHorizontal;
  CButton_Toggle* m_flipVertical;
  wxSpinCtrlDbl* m_marginTop;
  wxSpinCtrlDbl* m_marginBottom;
  wxStaticText* m_marginUnitTop;
  CButton_Toggle* m_marginLink;
  wxSpinCtrlDbl* m_marginLeft;
  wxSpinCtrlDbl* m_marginRight;
  wxStaticText* m_marginUnitLeft;
};
