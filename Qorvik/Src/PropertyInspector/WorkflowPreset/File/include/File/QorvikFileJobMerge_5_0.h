#pragma once
// The hand-kept form of the job merge section: it only creates and lays out its controls; the
// section's panel fills the keyword lists, relabels them and handles every event.
#include <wx/panel.h>

class wxComboBox;
class wxStaticText;

class CQorvik_File_JobMerge_5_0 : public wxPanel {
 public:
  CQorvik_File_JobMerge_5_0(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~CQorvik_File_JobMerge_5_0() override = default;

  wxStaticText* m_heading;        // 1000
  wxComboBox* m_masterKeyword;    // 1001
  wxStaticText* m_masterLabel;    // 1002
  wxComboBox* m_contentKeyword;   // 1003
  wxStaticText* m_contentLabel;   // 1004
  wxStaticText* m_exampleLabel;   // 1005
  wxStaticText* m_example;        // 1006
};
