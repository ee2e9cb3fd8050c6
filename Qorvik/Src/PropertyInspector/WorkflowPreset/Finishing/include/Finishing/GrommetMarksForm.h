/*
 * Declares a wxPanel that exposes its controls as public raw pointers, so the panel that holds the
 * form in m_form reads and drives them directly.
 */
#pragma once
// The hand-kept form of the grommet-marks section: it only creates and lays out its controls;
// the grommet-marks panel sets ranges, lists and labels and handles every event.
#include <wx/panel.h>

// Forward declarations are enough because the members are just pointers; a source file that calls
// into a control must include that control's own header.
class CPreset_UI;
class CVarnockColorPicker;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxSpinCtrlDbl;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;

class CQorvikGrommetMarks : public wxPanel {
 public:
  CQorvikGrommetMarks(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  // Nothing is deleted here: wxWidgets destroys child windows together with their parent.
  ~CQorvikGrommetMarks() override = default;

  // No pointer below has an initialiser, so each is indeterminate until the constructor has
  // assigned it.
  CPreset_UI* m_presetUI;               // 1000
  wxCheckBox* m_limitToCollection;      // 1001
  wxStaticText* m_typeText;             // 1002
  wxChoice* m_typeChoice;               // 1003
  wxStaticText* m_thicknessText;        // 1004
  wxStaticText* m_diameterText;         // 1005
  wxStaticText* m_colourText;           // 1006
  wxSpinCtrlDbl* m_thickness;           // 1007
  wxStaticText* m_thicknessUnit;        // 1008
  wxSpinCtrlDbl* m_diameter;            // 1009
  wxStaticText* m_diameterUnit;         // 1010
  CVarnockColorPicker* m_colourPicker;  // 1011
  wxStaticLine* m_colourLine;           // 1012
  wxStaticText* m_marginText;           // 1013
  wxSpinCtrlDbl* m_margin;              // 1014
  wxStaticText* m_marginUnit;           // 1015
  wxStaticBitmap* m_marginPicture;      // 1016
  wxStaticLine* m_buttonLine;           // 1017
  wxButton* m_adjustButton;             // 1018
};
