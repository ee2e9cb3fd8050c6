#pragma once
// The hand-kept form of a strip's colour verification: the label switches, the
// characterisation-data and tolerance-preset choices with Add and Delete, the delta E formula
// and the criteria tree, with their design-time texts.
#include <wx/panel.h>

class CImageButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;

namespace ADVCTRLS {
class CVerifierTreelistctrl;
}

class CQorvikVerifier4_0 : public wxPanel {
 public:
  CQorvikVerifier4_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

  wxCheckBox* m_stopPrinting = nullptr;   // 1001
  wxCheckBox* m_printLabel = nullptr;     // 1002
  wxCheckBox* m_printIfPassed = nullptr;  // 1003
  wxStaticText* m_chartLabel = nullptr;   // 1005
  wxChoice* m_chartChoice = nullptr;      // 16183
  wxStaticText* m_presetLabel = nullptr;  // 1007
  wxChoice* m_presetChoice = nullptr;     // 16184
  CImageButton* m_add = nullptr;          // 1008
  CImageButton* m_delete = nullptr;       // 1009
  wxStaticText* m_deltaELabel = nullptr;  // 1010
  wxStaticText* m_deltaEValue = nullptr;  // 1011
  ADVCTRLS::CVerifierTreelistctrl* m_tree = nullptr;  // 1012
};
