/*
 * Places a view in a dialog and makes one-pixel separator lines.
 */
#include "Dialogs/ListFormParts.h"

#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>

void PlaceDialogView(wxDialog& dialog, wxWindow* view, const wxSize& size, bool fitHeight) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  top->Add(view, 1, wxEXPAND);
  dialog.SetSize(size);
  dialog.SetSizer(top);
  dialog.Layout();
  // Measured after the layout at the requested size; the width stays as given and only the height
  // shrinks or grows to what the content needs.
  if (fitHeight) dialog.SetSize(size.x, dialog.GetEffectiveMinSize().y);
}

wxPanel* NewSeparatorLine(wxWindow* parent) {
  auto* const line = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL | wxNO_BORDER);
  line->SetMinSize(wxSize(1, 1));
  line->SetOwnBackgroundColour(wxColour(222, 222, 222));
  return line;
}
