#pragma once
// A section panel's hand-kept form: it fills the panel and takes the panel's background.
#include <wx/sizer.h>
#include <wx/window.h>

template <class Form>
Form* AddFilledForm(wxWindow* panel) {
  auto* const form = new Form(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  form->SetBackgroundColour(panel->GetBackgroundColour());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(form, 1, wxEXPAND);
  panel->SetSizer(sizer);
  return form;
}
