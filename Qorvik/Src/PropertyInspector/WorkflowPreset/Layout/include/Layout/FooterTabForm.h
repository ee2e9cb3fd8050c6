/*
 * Declares a panel that exposes its controls as public pointers, so that its owner can fill and
 * read them directly.
 */
#pragma once
// The hand-kept form of a job-label tab: controls and sizers only.
#include <wx/panel.h>

// Forward declarations are enough for pointer members; code that uses a control must include its
// wxWidgets header itself.
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxSpinCtrlDbl;
class wxStaticText;

class CQorvikFooterTab : public wxPanel {
 public:
  CQorvikFooterTab(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  // None of these pointers has an initializer, so the constructor has to set each one before it is
  // read.
  wxStaticText* m_presetText;        // 1000
  wxChoice* m_preset;                // 1001
  wxButton* m_edit;                  // 1002
  wxCheckBox* m_pageSize;            // 1003
  wxStaticText* m_widthText;         // 1004
  wxSpinCtrlDbl* m_width;            // 1005
  wxStaticText* m_widthUnit;         // 1006
  wxStaticText* m_heightText;        // 1007
  wxSpinCtrlDbl* m_height;           // 1008
  wxStaticText* m_heightUnit;        // 1009
  wxStaticText* m_distanceText;      // 1010
  wxSpinCtrlDbl* m_distance;         // 1011
  wxStaticText* m_distanceUnit;      // 1012
  wxStaticText* m_fontSizeText;      // 1013
  wxComboBox* m_fontSize;            // 1014
  wxStaticText* m_fontSizeUnit;      // 1015
};
