/*
 * Holds the controls of the grommet form as protected pointers, so the derived view can reach them
 * while the dialog and the presenter cannot. The constructor creates them with fixed ids, texts
 * and layout; the derived class then puts in translated labels, ranges and units, and gives access
 * to the values.
 */
#pragma once
// The hand-kept form of the grommet adjustment: corner distances, the distribution choice,
// the counts per side and the minimal distances, each field after its picture.
#include <wx/panel.h>

class CLabelWithEllipsis;
class CTransparentStaticText;
class wxRadioButton;
class wxSpinCtrlDblFocus;
class wxStaticBitmap;
class wxStaticLine;

class QorvikAdjustGrommetPanel : public wxPanel {
 public:
  QorvikAdjustGrommetPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                           const wxString& name = wxASCII_STR(wxPanelNameStr));

 protected:
  // All of these are children of the panel: wxWidgets deletes them with it, so nothing here may
  // delete them.
  CTransparentStaticText* m_title;
  CLabelWithEllipsis* m_cornerHeading;
  wxSpinCtrlDblFocus* m_leftTop;
  wxSpinCtrlDblFocus* m_leftBottom;
  wxSpinCtrlDblFocus* m_rightTop;
  wxSpinCtrlDblFocus* m_rightBottom;
  // Units stand only behind the fields of a right-hand column; the field to the left has none of
  // its own.
  CTransparentStaticText* m_rightTopUnit;
  CTransparentStaticText* m_rightBottomUnit;
  CTransparentStaticText* m_topAndBottom;
  wxSpinCtrlDblFocus* m_topLeft;
  wxSpinCtrlDblFocus* m_bottomLeft;
  wxSpinCtrlDblFocus* m_topRight;
  wxSpinCtrlDblFocus* m_bottomRight;
  CTransparentStaticText* m_topRightUnit;
  CTransparentStaticText* m_bottomRightUnit;
  wxRadioButton* m_relative;
  wxSpinCtrlDblFocus* m_countTop;
  wxSpinCtrlDblFocus* m_countBottom;
  wxSpinCtrlDblFocus* m_countLeft;
  wxSpinCtrlDblFocus* m_countRight;
  wxRadioButton* m_absolute;
  wxSpinCtrlDblFocus* m_fixedTop;
  wxSpinCtrlDblFocus* m_fixedBottom;
  wxSpinCtrlDblFocus* m_fixedLeft;
  wxSpinCtrlDblFocus* m_fixedRight;
  CTransparentStaticText* m_fixedLeftUnit;
  CTransparentStaticText* m_fixedRightUnit;
  wxStaticLine* m_line;
};
