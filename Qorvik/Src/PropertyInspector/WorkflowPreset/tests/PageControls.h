#pragma once
// The workflow pages' tests act on a section's controls as the user would: each event goes to
// the control's handlers, which the panel receives.
#include <string>
#include <vector>

#include <wx/string.h>

class wxCheckBox;
class wxChoice;

namespace page_test {

// The box toggles.
void Click(wxCheckBox* box);
// The entry of that text is picked; false when the choice lacks it.
bool Pick(wxChoice* choice, const wxString& text);
std::vector<std::string> Entries(const wxChoice* choice);

}  // namespace page_test
