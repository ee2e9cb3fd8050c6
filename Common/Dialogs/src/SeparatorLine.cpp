/*
 * Makes a one-pixel grey panel that becomes a line when its sizer stretches it.
 */
#include "Dialogs/SeparatorLine.h"

#include <wx/panel.h>

wxPanel* NewSeparatorLine(wxWindow* parent) {
  auto* const line = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL | wxNO_BORDER);
  line->SetMinSize(wxSize(1, 1));
  line->SetOwnBackgroundColour(wxColour(222, 222, 222));
  return line;
}
