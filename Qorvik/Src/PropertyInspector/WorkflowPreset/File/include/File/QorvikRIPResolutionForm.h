#pragma once
// The hand-kept form of the RIP resolution section: the heading and a three-step slider from
// high quality to fast, with a label under each step.
#include <wx/panel.h>

class wxSlider;
class wxStaticText;

class Qorvik_RIP_Resolution : public wxPanel {
 public:
  Qorvik_RIP_Resolution(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~Qorvik_RIP_Resolution() override = default;

  wxStaticText* m_heading;   // 2000
  wxSlider* m_slider;        // 2001
  wxStaticText* m_quality;   // 2002
  wxStaticText* m_standard;  // 2003
  wxStaticText* m_fast;      // 2004
};
