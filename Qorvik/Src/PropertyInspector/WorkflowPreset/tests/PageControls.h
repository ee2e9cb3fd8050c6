#pragma once
// The workflow pages' tests show a page in a frame and act on a section's controls as the user
// would: each event goes to the control's handlers, which the panel receives.
#include <string>
#include <vector>

#include <wx/string.h>

class CPropertyPage;
class wxCheckBox;
class wxChoice;
class wxRadioButton;

namespace uitest {
class TestFrame;
}

namespace page_test {

// The page fills the frame; its sections are built and the frame is shown.
void ShowPage(uitest::TestFrame& frame, CPropertyPage& page);

// The box toggles.
void Click(wxCheckBox* box);
// The button is switched on.
void Select(wxRadioButton* radio);
// The entry of that text is picked; false when the choice lacks it.
bool Pick(wxChoice* choice, const wxString& text);
std::vector<std::string> Entries(const wxChoice* choice);

}  // namespace page_test
