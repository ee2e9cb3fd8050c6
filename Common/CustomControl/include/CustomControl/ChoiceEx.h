#pragma once
// The choice control of the grid's choice editor: a selection ends the cell edit by sending the
// grid window a click-like event.
#include <wx/choice.h>

class wxChoiceEx : public wxChoice {
 public:
  wxChoiceEx() = default;
  wxChoiceEx(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
             const wxArrayString& choices, long style = 0, const wxValidator& validator = wxDefaultValidator,
             const wxString& name = wxChoiceNameStr)
      : wxChoice(parent, id, position, size, choices, style, validator, name) {}

  // Posts a right-button press to the parent and repaints it.
  virtual void OnChoiceSelected(wxCommandEvent& event);

 private:
  void ForwardChoiceSelected(wxCommandEvent& event) { OnChoiceSelected(event); }

  wxDECLARE_EVENT_TABLE();
};
