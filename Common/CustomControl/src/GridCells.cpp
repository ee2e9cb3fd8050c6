/*
 * Edits grid cells in place through a choice list or a text box, and draws a bitmap centred in its
 * cell. The grid makes a choice editor's control with Create; BeginEdit then loads the cell's
 * value, EndEdit compares the selection with it and ApplyEdit writes the accepted value to the
 * table. While open, that editor may enlarge its row, and hiding it gives the row its height back.
 * The text editor also reports finished edits to the grid's parent in a queued event.
 */
#include "CustomControl/GridCells.h"

#include <algorithm>

#include <wx/combobox.h>
#include <wx/dc.h>
#include <wx/textctrl.h>

#include "CustomControl/ChoiceEx.h"

namespace {

// No border, Enter and Tab for the grid, read-only.
constexpr long kChoiceEditorStyle = wxBORDER_NONE | wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB | wxCB_READONLY;
// Stops the build if the toolkit's flags ever combine to another number.
static_assert(kChoiceEditorStyle == 0x200450);

}  // namespace

namespace grid_tables {

// Two windows of the grid source that exist only as event tables: they are registered with
// the others at load and never made.
class GridComboBoxTable : public wxComboBox {
 public:
  virtual void OnComboSelected(wxCommandEvent& event) { event.Skip(); }

 private:
  void ForwardComboSelected(wxCommandEvent& event) { OnComboSelected(event); }
  wxDECLARE_EVENT_TABLE();
};

class GridTextCtrlTable : public wxTextCtrl {
 public:
  virtual void OnCharEntered(wxKeyEvent& event) { event.Skip(); }

 private:
  void ForwardChar(wxKeyEvent& event) { OnCharEntered(event); }
  wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(GridComboBoxTable, wxComboBox)
  EVT_COMBOBOX(wxID_ANY, GridComboBoxTable::ForwardComboSelected)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(GridTextCtrlTable, wxTextCtrl)
  EVT_CHAR(GridTextCtrlTable::ForwardChar)
wxEND_EVENT_TABLE()

}  // namespace grid_tables

wxBEGIN_EVENT_TABLE(wxChoiceEx, wxWindow)
  EVT_CHOICE(wxID_ANY, wxChoiceEx::ForwardChoiceSelected)
wxEND_EVENT_TABLE()

void wxChoiceEx::OnChoiceSelected(wxCommandEvent&) {
  wxWindow* const parent = GetParent();
  if (!parent) return;
  // The choice reaches the parent as a right-button press; being posted, it is handled only after
  // this handler has returned.
  wxMouseEvent press(wxEVT_RIGHT_DOWN);
  wxPostEvent(parent->GetEventHandler(), press);
  parent->Refresh(true);
}

VarnockGridCellChoiceEditor::VarnockGridCellChoiceEditor(const wxArrayString& choices, bool allowOthers)
    : m_choices(choices), m_allowOthers(allowOthers) {}

wxChoice* VarnockGridCellChoiceEditor::Choice() const { return static_cast<wxChoice*>(m_control); }

void VarnockGridCellChoiceEditor::SetChoices(const wxArrayString& choices) {
  m_choices = choices;
  // The cast gives null before Create has run, so the choices can be set early; Create then builds
  // the control from m_choices.
  if (auto* const choice = wxDynamicCast(m_control, wxChoice)) choice->Append(choices);
}

void VarnockGridCellChoiceEditor::ClearChoices() {
  m_choices.clear();
  if (auto* const choice = wxDynamicCast(m_control, wxChoiceEx)) choice->Clear();
}

void VarnockGridCellChoiceEditor::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* eventHandler) {
  // The control must exist before the base Create runs, because that pushes the grid's event
  // handler onto m_control.
  m_control = new wxChoiceEx(parent, id, wxDefaultPosition, wxDefaultSize, m_choices, kChoiceEditorStyle,
                             wxDefaultValidator, "comboBox");
  wxGridCellEditor::Create(parent, id, eventHandler);
}

void VarnockGridCellChoiceEditor::BeginEdit(int row, int column, wxGrid* grid) {
  FitRow(row, column, grid);
  // Kept as the baseline against which EndEdit decides whether anything changed.
  m_value = grid->GetTable()->GetValue(row, column);
  // A value missing from the list leaves the selection untouched.
  Choice()->SetStringSelection(m_value);
  Choice()->SetFocus();
}

bool VarnockGridCellChoiceEditor::EndEdit(int, int, const wxGrid*, const wxString&, wxString* newValue) {
  const wxString value = Choice()->GetStringSelection();
  // False tells the grid that nothing changed, so it does not go on to ApplyEdit.
  if (value == m_value) return false;
  m_value = value;
  if (newValue) *newValue = value;
  return true;
}

void VarnockGridCellChoiceEditor::ApplyEdit(int row, int column, wxGrid* grid) {
  // Relies on EndEdit having just stored the new selection in m_value.
  grid->GetTable()->SetValue(row, column, m_value);
}

void VarnockGridCellChoiceEditor::Show(bool show, wxGridCellAttr* attribute) {
  wxGridCellEditor::Show(show, attribute);
  if (!show) RestoreRow();
}

// Makes the row tall enough for the control. With a best height of 24 and a row of 20, the row
// grows to 25: 24 for the editor and one for the grid line. A row of 25 or more stays as it is.
void VarnockGridCellChoiceEditor::FitRow(int row, int column, wxGrid* grid) {
  // Undoes an earlier enlargement first, or its saved height would be overwritten and lost.
  RestoreRow();
  const int need = m_control->GetBestSize().y;
  const int height = grid->GetRowSize(row);
  // The grid gives its editors the cell less its grid line.
  if (need + 1 <= height) return;
  m_grownGrid = grid;
  m_grownRow = row;
  m_rowHeight = height;
  grid->SetRowSize(row, need + 1);
  wxRect cell = grid->CellToRect(row, column);
  // CellToRect ignores scrolling, while the editor window needs the position as it is on screen.
  grid->CalcScrolledPosition(cell.x, cell.y, &cell.x, &cell.y);
  // One pixel up and left, as the grid places its editors.
  if (cell.x > 0) --cell.x;
  if (cell.y > 0) --cell.y;
  cell.height = std::max(cell.height, need);
  SetSize(cell);
}

void VarnockGridCellChoiceEditor::RestoreRow() {
  if (!m_grownGrid) return;
  wxGrid* const grid = m_grownGrid;
  // Cleared before the resize, so that a nested call finds nothing left to restore.
  m_grownGrid = nullptr;
  // The row may have been deleted during the edit.
  if (m_grownRow < grid->GetNumberRows()) grid->SetRowSize(m_grownRow, m_rowHeight);
  m_grownRow = -1;
}

void VarnockGridCellChoiceEditor::Reset() { Choice()->SetStringSelection(m_value); }

wxString VarnockGridCellChoiceEditor::GetValue() const { return Choice()->GetStringSelection(); }

wxGridCellEditor* VarnockGridCellChoiceEditor::Clone() const {
  return new VarnockGridCellChoiceEditor(m_choices, m_allowOthers);
}

void VarnockGridCellTextEditor3::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* eventHandler) {
  wxGridCellTextEditor::Create(parent, id, eventHandler);
}

bool VarnockGridCellTextEditor3::EndEdit(int row, int column, const wxGrid* grid, const wxString& oldValue,
                                         wxString*) {
  // Keeps the base editor's value in step, so that the grid applies the text as typed.
  wxString typed;
  wxGridCellTextEditor::EndEdit(row, column, grid, oldValue, &typed);
  wxCommandEvent edited(EVT_GRID_CELL_TEXT_EDITED, 0);
  if (wxWindow* const parent = grid->GetParent()) {
    wxString value = Text()->GetValue();
    value.Trim(true);
    // The event carries a bare pointer and does not delete the record, so ownership passes to the
    // handler. Trailing blanks are gone from the reported value, while the base editor keeps the
    // text untrimmed.
    edited.SetClientData(new GridCellEditRecord{row, column, oldValue, value});
    wxPostEvent(parent->GetEventHandler(), edited);
  }
  // Reports a change even when the text is the same, so the grid goes on to apply it.
  return true;
}

void VarnockGridCellIconRenderer::Draw(wxGrid& grid, wxGridCellAttr& attribute, wxDC& dc, const wxRect& rect,
                                       int row, int column, bool selected) {
  wxGridCellRenderer::Draw(grid, attribute, dc, rect, row, column, selected);
  dc.SetTextBackground(attribute.GetBackgroundColour());
  // A 16 pixel wide bitmap in a cell at x 10, 50 wide, starts at 10 + 34 / 2 = 27.
  const int x = m_bitmap.IsOk() ? rect.x + (rect.width - m_bitmap.GetWidth()) / 2 : rect.x + rect.width / 2;
  const int y = m_bitmap.IsOk() ? rect.y + (rect.height - m_bitmap.GetHeight()) / 2 : rect.y + rect.height / 2;
  if (m_bitmap.IsOk()) dc.DrawBitmap(m_bitmap, x, y, true);
}
