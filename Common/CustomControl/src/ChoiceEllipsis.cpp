/*
 * Adapts a drop-down list to narrow layouts by letting its GTK text cells shorten long entries,
 * and keeps the full selected entry readable as the tool tip. The tip is updated on each path
 * shown that changes the selection: by code, by the user and by clearing.
 */
#include "CustomControl/ChoiceEllipsis.h"

#include <gtk/gtk.h>

wxBEGIN_EVENT_TABLE(wxChoice_Ellipsis, wxChoice)
  EVT_CHOICE(wxID_ANY, wxChoice_Ellipsis::OnChoice)
wxEND_EVENT_TABLE()

wxChoice_Ellipsis::wxChoice_Ellipsis(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     int count, const wxString choices[], long style, const wxValidator& validator,
                                     const wxString& name) {
  Create(parent, id, position, size, count, choices, style, validator, name);
}

bool wxChoice_Ellipsis::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               int count, const wxString choices[], long style, const wxValidator& validator,
                               const wxString& name) {
  // The native widget exists only after the base call succeeds, and EllipsizeCells needs it.
  if (!wxChoice::Create(parent, id, position, size, count, choices, style, validator, name)) return false;
  EllipsizeCells();
  return true;
}

// The toolkit draws the entries; its text cells shorten at the end what does not fit, so the
// closed field keeps the control's width.
void wxChoice_Ellipsis::EllipsizeCells() {
  GtkWidget* const widget = GetHandle();
  if (!widget || !GTK_IS_CELL_LAYOUT(widget)) return;
  GList* const cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(widget));
  for (GList* cell = cells; cell; cell = cell->next) {
    if (GTK_IS_CELL_RENDERER_TEXT(cell->data)) g_object_set(cell->data, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
  }
  // Only the list belongs to the caller; the cell renderers stay with the widget.
  g_list_free(cells);
}

// Selecting from code sends no choice event, so OnChoice would not run and the tip has to be set
// here.
void wxChoice_Ellipsis::SetSelection(int index) {
  wxChoice::SetSelection(index);
  SetToolTip(GetStringSelection());
}

void wxChoice_Ellipsis::DoClear() {
  wxChoice::DoClear();
  SetToolTip(wxString());
}

void wxChoice_Ellipsis::OnChoice(wxCommandEvent& event) {
  SetToolTip(GetStringSelection());
  // Skipping lets other handlers, such as the parent's, still receive the choice.
  event.Skip();
}
