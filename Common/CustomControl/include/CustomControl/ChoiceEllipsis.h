#pragma once
// A drop-down list whose closed field shortens the selected text at its end and shows the
// whole selected text as its tool tip.
#include <wx/choice.h>

class wxChoice_Ellipsis : public wxChoice {
 public:
  wxChoice_Ellipsis() = default;
  wxChoice_Ellipsis(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, int count = 0, const wxString choices[] = nullptr,
                    long style = 0, const wxValidator& validator = wxDefaultValidator,
                    const wxString& name = wxASCII_STR(wxChoiceNameStr));
  bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, int count = 0, const wxString choices[] = nullptr,
              long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = wxASCII_STR(wxChoiceNameStr));

  void SetSelection(int index) override;

 protected:
  void DoClear() override;

 private:
  void EllipsizeCells();
  void OnChoice(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};
