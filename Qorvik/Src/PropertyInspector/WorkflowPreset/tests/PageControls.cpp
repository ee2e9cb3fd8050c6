/*
 * Puts a property page into a test frame and works its controls for the tests. A page is shown
 * first; after each action on a control the pending events are run, so a test can check the result
 * at once.
 */
#include "PageControls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "PropertiesBase/PropertyPage.h"
#include "UiTestSupport.h"

namespace page_test {

void ShowPage(uitest::TestFrame& frame, CPropertyPage& page) {
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(&page, 1, wxEXPAND);
  frame.Panel()->SetSizer(sizer);
  page.CreateCtrls();
  frame.Show();
  frame.Panel()->Layout();
}

void Click(wxCheckBox* box) {
  uitest::ToggleCheckBox(box);
  uitest::Pump();
}

void Select(wxRadioButton* radio) {
  // SetValue sends no event by itself, so the one a user's click would cause is built and
  // processed here.
  radio->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
  event.SetEventObject(radio);
  event.SetInt(1);
  radio->ProcessWindowEvent(event);
  uitest::Pump();
}

bool Pick(wxChoice* choice, const wxString& text) {
  const bool picked = uitest::PickChoice(choice, text);
  uitest::Pump();
  return picked;
}

std::vector<std::string> Entries(const wxChoice* choice) {
  std::vector<std::string> entries;
  for (unsigned i = 0; i < choice->GetCount(); ++i) entries.push_back(choice->GetString(i).utf8_string());
  return entries;
}

}  // namespace page_test
