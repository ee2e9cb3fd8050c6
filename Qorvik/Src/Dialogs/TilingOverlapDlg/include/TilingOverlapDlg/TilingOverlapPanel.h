/*
 * A wxPanel whose constructor creates the controls as children of the panel, so wxWidgets destroys
 * them with it and the pointers here own nothing. The members are protected so that the derived
 * view can read and write them; the form handles no events itself.
 */
#pragma once
// The hand-kept form of the overlap and glue-area view: controls and sizers only.
#include <wx/panel.h>

// The class holds only pointers to these controls, so forward declarations are enough and users of
// the view need not include the control headers.
class CLabelWithEllipsis;
class CTransparentStaticText;
class CTransparentToggleButtonWhiteBackGround;
class CVarnockColorPicker;
class wxCheckBox;
class wxChoice;
class wxSpinCtrlDbl;
class wxStaticBitmap;
class wxTextCtrlWithNavigation;

class TilingOverlapPanel : public wxPanel {
 public:
  TilingOverlapPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                     const wxString& name = wxASCII_STR(wxPanelNameStr));

 protected:
  CTransparentStaticText* m_overlapHeading;
  wxStaticBitmap* m_overlapTopIcon;
  wxSpinCtrlDbl* m_overlapTop;
  wxStaticBitmap* m_overlapBottomIcon;
  wxSpinCtrlDbl* m_overlapBottom;
  // Its click reaches the presenter as the overlap link; while linked, the top field's value is
  // copied to the other three.
  CTransparentToggleButtonWhiteBackGround* m_overlapChain;
  wxStaticBitmap* m_overlapLeftIcon;
  wxSpinCtrlDbl* m_overlapLeft;
  CTransparentStaticText* m_overlapLeftUnit;
  wxStaticBitmap* m_overlapRightIcon;
  wxSpinCtrlDbl* m_overlapRight;
  CTransparentStaticText* m_overlapRightUnit;
  CTransparentStaticText* m_glueHeading;
  wxStaticBitmap* m_glueTopIcon;
  wxSpinCtrlDbl* m_glueTop;
  wxStaticBitmap* m_glueBottomIcon;
  wxSpinCtrlDbl* m_glueBottom;
  CTransparentToggleButtonWhiteBackGround* m_glueChain;
  wxStaticBitmap* m_glueLeftIcon;
  wxSpinCtrlDbl* m_glueLeft;
  CTransparentStaticText* m_glueLeftUnit;
  wxStaticBitmap* m_glueRightIcon;
  wxSpinCtrlDbl* m_glueRight;
  CTransparentStaticText* m_glueRightUnit;
  wxCheckBox* m_glueOnOverlapOnly;
  CLabelWithEllipsis* m_marksHeading;
  CTransparentStaticText* m_thicknessLabel;
  wxChoice* m_markType;
  CVarnockColorPicker* m_markColour;
  CTransparentStaticText* m_lengthLabel;
  wxSpinCtrlDbl* m_markLength;
  CTransparentStaticText* m_lengthUnit;
  // Unlike the other lengths this is a text field, and its unit is the choice beside it, not the
  // current display unit.
  wxTextCtrlWithNavigation* m_markWidth;
  wxChoice* m_markWidthUnit;
  CTransparentStaticText* m_distanceLabel;
  wxSpinCtrlDbl* m_markDistance;
  CTransparentStaticText* m_distanceUnit;
};
