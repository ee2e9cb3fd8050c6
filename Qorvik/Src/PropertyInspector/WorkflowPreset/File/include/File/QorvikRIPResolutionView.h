#pragma once
// The window of the RIP resolution section: it holds the form and reads and sets the
// slider's position. Its presenter's subscriber sits on its event-handler chain.
#include <wx/panel.h>

class Qorvik_RIP_Resolution;
class wxSlider;

class QorvikRIPResolutionView : public wxPanel {
 public:
  QorvikRIPResolutionView(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize);

  int GetSliderValue() const;
  void SetSliderValue(int value);
  Qorvik_RIP_Resolution* GetForm() const { return m_form; }

 private:
  Qorvik_RIP_Resolution* m_form;
  wxSlider* m_slider;
};
