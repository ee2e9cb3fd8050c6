/*
 * Runs a tree list in which a row can be ticked as mapped and given a media name or calibration
 * from a drop-down. A single live choice control serves the whole list: DrawCell merely paints a
 * picture of one, and EditLabel moves the real control over the cell being edited. FillChoices
 * loads it and remembers the row's data and column, and OnChoice writes the pick back and reports
 * it with an event. The remembered data pointer belongs to the row, so DoDeleteItem drops it
 * before the row goes.
 */
#include "TreeListView/CMediaMapperlistctrl.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/treectrl.h>

#include "CustomControl/ChoiceEllipsis.h"
#include "TreeListView/IDataProvider.h"
#include "TreeListView/MediaListData.h"
#include "ViewPainting.h"
#include "custom_control/ModalSeam.h"

namespace ADVCTRLSNEW {

namespace {

// Height of the painted picture of a choice; the live control takes its own best height instead.
constexpr int kChoiceHeight = 20;

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CMediaMapperlistMainWindow, wxNewTreeListMainWindow2);

wxBEGIN_EVENT_TABLE(CMediaMapperlistMainWindow, CTreeListMainWindow)
  EVT_MOUSE_EVENTS(CMediaMapperlistMainWindow::OnMouse)
wxEND_EVENT_TABLE()

treelist::MainWindow* CMediaMapperlistctrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                             const wxSize& size, long style,
                                                             const wxValidator& validator, const wxString& name) {
  // The rows window comes first because the choice is created as its child, so the toolkit
  // destroys the choice along with it and reads its position in the rows' client coordinates.
  auto* const rows = new CMediaMapperlistMainWindow(this, id, position, size, style, validator, name);
  rows->AttachChoiceEditor(new wxChoice_Ellipsis(rows, -1));
  return rows;
}

wxString CMediaMapperlistctrl::OnGetItemText(wxTreeItemData* data, long column) const {
  return ProvidedCellText(m_provider, data, column);
}

CMediaMapperlistMainWindow::CMediaMapperlistMainWindow(treelist::TreeListCtrl* parent, wxWindowID id,
                                                       const wxPoint& position, const wxSize& size, long style,
                                                       const wxValidator& validator, const wxString& name)
    : CTreeListMainWindow(parent, id, position, size, style, validator, name) {}

CMediaMapperlistMainWindow::~CMediaMapperlistMainWindow() {
  // The choice is a child window and still exists at this point, since the toolkit destroys
  // children later, in the base window's destructor. Unbinding now keeps it from calling into a
  // half-destroyed object.
  if (m_choiceEditor) m_choiceEditor->Unbind(wxEVT_CHOICE, &CMediaMapperlistMainWindow::OnChoice, this);
}

// Has to run before the first edit, as EditLabel returns early without a choice. The control stays
// hidden until EditLabel places it over a cell.
void CMediaMapperlistMainWindow::AttachChoiceEditor(wxChoice_Ellipsis* choice) {
  m_choiceEditor = choice;
  m_choiceEditor->Hide();
  m_choiceEditor->Bind(wxEVT_CHOICE, &CMediaMapperlistMainWindow::OnChoice, this);
  // Rows lower than the toolkit's choice grow to hold it.
  SetMinimumLineHeight(m_choiceEditor->GetBestSize().y);
}

bool CMediaMapperlistMainWindow::ChoiceShown() const { return m_choiceEditor && m_choiceEditor->IsShown(); }

void CMediaMapperlistMainWindow::HideChoice() {
  if (m_choiceEditor) m_choiceEditor->Hide();
}

// No black frame: the focused selection is outlined in its own fill colour.
wxPen CMediaMapperlistMainWindow::OutlinePen(bool selected) const {
  return selected ? wxPen(SelectionBrush(true).GetColour(), 1, wxPENSTYLE_SOLID)
                  : CTreeListMainWindow::OutlinePen(selected);
}

int CMediaMapperlistMainWindow::CellContentWidth(const treelist::Item* item, int data, wxDC& dc,
                                                 const wxString& text) const {
  // The check column holds a box and no text, so its content width is fixed whatever the text is.
  return data == m_checkColumn ? treelist::kCellBox : CTreeListMainWindow::CellContentWidth(item, data, dc, text);
}

void CMediaMapperlistMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  if (cell.data == m_checkColumn) {
    const CMediaMapData* const data = treelist::RowData<CMediaMapData>(item);
    // A row without data is drawn as ticked, like a mapped one; the box is empty just when data
    // exists and m_mapped is false.
    treelist::DrawCellCheckBox(this, dc, cell.x, cell.textY, data && !data->m_mapped ? 0 : static_cast<int>(wxCONTROL_CHECKED));
    return;
  }
  if (cell.data != kMediaColumn && cell.data != kCalibrationColumn) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  // The frame spans the whole column while the text is inset. With textX 100 and textY 40, the
  // frame runs from y 40 to 60 and the text starts at (105, 42).
  wxRendererNative::Get().DrawChoice(this, dc, wxRect(cell.columnX, cell.textY, cell.width, kChoiceHeight), 0);
  dc.DrawText(cell.text, cell.textX + 5, cell.textY + 2);
}

void CMediaMapperlistMainWindow::OnMouse(wxMouseEvent& event) {
  // Returning without Skip ends the handling here, so while the text editor is open the rows see
  // no mouse event at all.
  if (GetEditControl() && GetEditControl()->IsShown()) return;
  // Moving() is true just for motion with no button held, so clicks, drags and the wheel still
  // reach the rows while the list is shown.
  if (ChoiceShown() && event.Moving()) return;
  event.Skip();  // the rows' own handling, once, from the base table
}

void CMediaMapperlistMainWindow::BeforeClickSelect(const wxMouseEvent& event, treelist::Item* item) {
  CMediaMapData* const data = treelist::RowData<CMediaMapData>(item);
  if (!data) return;
  // The event gives client coordinates, whereas the cell boxes are compared in the unscrolled
  // coordinates of the rows.
  const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
  for (const CellBox& box : CellBoxes(item)) {
    if (box.data != m_checkColumn) continue;
    if (!OnBox(box, at)) return;
    // The flag flips before the event is sent, so a handler finds the new state both in the row's
    // data and in the event's int.
    data->m_mapped = !data->m_mapped;
    wxTreeEvent toggled(wxEVT_TREELIST_ITEM_TOGGLED, 0);
    toggled.SetInt(data->m_mapped ? 1 : 0);
    SendEvent(wxEVT_TREELIST_ITEM_TOGGLED, item, &toggled);
    Refresh();
    return;
  }
}

void CMediaMapperlistMainWindow::AfterClickSelect() {
  // A click elsewhere takes the focus from the choice and so closes it; a choice that has just
  // been opened holds the focus and stays.
  if (ChoiceShown() && !m_choiceEditor->HasFocus()) HideChoice();
}

// One click on the current row's media name or calibration opens the list.
bool CMediaMapperlistMainWindow::StartsEditOnRelease(treelist::Item* item, int flags) const {
  const int column = GetCurrentColumn();
  const treelist::HeaderWindow* const header = GetHeader();
  // The row must already be the current one, and either of the two hit flags is enough.
  return item && item == GetCurrentItem() && (column == kMediaColumn || column == kCalibrationColumn) && header &&
         header->IsColumnEditable(column) && (flags & (wxTREE_HITTEST_ONITEMLABEL | treelist::kHitTestOnColumn));
}

void CMediaMapperlistMainWindow::AfterSelection() { treelist::MarkSelectedRow(*this); }

// Appends to the choice without clearing it, so the caller has to empty it first. The stored
// column and data are what OnChoice later writes through.
void CMediaMapperlistMainWindow::FillChoices(CMediaMapData& data, int column) {
  m_editColumn = column;
  m_editData = &data;
  if (column == kCalibrationColumn) {
    std::vector<int> ids;
    std::vector<wxString> names;
    data.GetCalibrationChoices(ids, names);
    const int effective = data.GetEffectiveCalibration();
    int selection = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // The id itself travels as the client data pointer; nothing is allocated, so nothing has to
      // be freed.
      m_choiceEditor->Append(names[i], reinterpret_cast<void*>(static_cast<wxIntPtr>(ids[i])));
      // With ids 4, 7, 9 and an effective calibration of 7, entry 1 is preselected; if no id
      // matches, entry 0 stays selected.
      if (ids[i] == effective) selection = static_cast<int>(i);
    }
    if (!ids.empty()) m_choiceEditor->SetSelection(selection);
    return;
  }
  // Media entries carry no client data, as OnChoice finds them again by name. The first name is
  // preselected, and SetSelection sends no choice event, so filling the list changes nothing in
  // the row.
  for (const auto& entry : data.m_media) m_choiceEditor->Append(entry.first);
  if (!data.m_media.empty()) m_choiceEditor->SetSelection(0);
}

void CMediaMapperlistMainWindow::EditLabel(const wxTreeItemId& id, int column) {
  treelist::Item* const item = treelist::ItemOf(id);
  const treelist::HeaderWindow* const header = GetHeader();
  if (!item || !header || column < 0 || column >= header->GetColumnCount() || !m_choiceEditor) return;
  const treelist::ColumnInfo& info = header->GetColumn(column);
  if (!info.IsEditable() || !HasFlag(wxTR_EDIT_LABELS)) return;
  // The row is registered before the event, with the edit column left as it was, so that the check
  // after the event can tell whether a handler removed the row.
  SetEditCell(item, GetEditColumn());
  wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, 0);
  begin.SetInt(column);
  if (SendEvent(wxEVT_TREE_BEGIN_LABEL_EDIT, item, &begin) && !begin.IsAllowed()) return;
  if (GetEditItem() != item) return;  // a handler deleted the row
  // Reading the row's place needs valid positions, and the handler just called may have changed
  // the tree.
  if (IsDirty()) ComputeItemPositions();
  const int rowHeight = GetLineHeight(item);
  const int choiceHeight = m_choiceEditor->GetBestSize().y;
  // The open choice is centred in its row, which is at least as high as the choice.
  int top = item->GetY() + std::max(0, (rowHeight - choiceHeight) / 2);
  int x = 0;
  int width = 0;
  // The main column follows the item's own indented text. Other columns start at the sum of the
  // widths before them: with widths 80, 120 and 60, column 2 starts at x 200 and is 60 wide.
  if (column == GetMainColumn()) {
    x = item->GetTextX() - 2;
    width = item->GetWidth();
  } else {
    for (int i = 0; i < column; ++i) x += header->GetColumn(i).GetWidth();
    width = info.GetWidth();
  }
  if (info.GetAlignment() != wxALIGN_RIGHT) --x;
  // The position so far is unscrolled, but a child window is placed in client coordinates.
  CalcScrolledPosition(x, top, &x, &top);
  SetEditCell(item, column);
  CMediaMapData* const data = treelist::RowData<CMediaMapData>(item);
  if (!data) return;
  m_choiceEditor->Clear();
  if (column == kMediaColumn || column == kCalibrationColumn) FillChoices(*data, column);
  m_choiceEditor->SetSize(x, top, width, choiceHeight);
  m_choiceEditor->Show();
  // The focus matters beyond the keyboard: AfterClickSelect hides a choice that is shown without
  // it.
  m_choiceEditor->SetFocus();
  OpenChoiceList(*m_choiceEditor);
}

void CMediaMapperlistMainWindow::OnChoice(wxCommandEvent& event) {
  event.Skip();
  // The pointer is null before the first fill and after the edited row was deleted; there is then
  // nothing to write to.
  if (!m_editData) return;
  const int selection = m_choiceEditor->GetSelection();
  if (m_editColumn == kCalibrationColumn && selection != wxNOT_FOUND) {
    m_editData->m_chosenCalibration =
        static_cast<int>(reinterpret_cast<wxIntPtr>(m_choiceEditor->GetClientData(static_cast<unsigned>(selection))));
  } else if (m_editColumn == kMediaColumn && selection != wxNOT_FOUND) {
    // The media name is not stored. Picking it selects the first calibration listed for it: a name
    // with calibrations 12 and 15 sets 12, and a name with an empty list leaves the calibration
    // unchanged.
    const auto entry = m_editData->m_media.find(m_choiceEditor->GetString(static_cast<unsigned>(selection)));
    if (entry != m_editData->m_media.end() && !entry->second.first.empty())
      m_editData->m_chosenCalibration = entry->second.first.front();
  }
  if (m_editColumn == kMediaColumn || m_editColumn == kCalibrationColumn) {
    // The event carries no item, just the column, and goes out after the data was updated and
    // before the choice is hidden.
    wxTreeEvent edited(wxEVT_TREELIST_CHOICE_EDITED, 0);
    edited.SetInt(m_editColumn);
    SendEvent(wxEVT_TREELIST_CHOICE_EDITED, nullptr, &edited);
  }
  HideChoice();
  Refresh();
}

// The list would write into the deleted row's data.
void CMediaMapperlistMainWindow::DoDeleteItem(treelist::Item* item) {
  // This has to come before the base call, which deletes the row. With the pointer cleared, a late
  // choice event ends at the first check in OnChoice.
  if (item && m_editData && item->GetData() == m_editData) {
    HideChoice();
    m_editData = nullptr;
  }
  CTreeListMainWindow::DoDeleteItem(item);
}

}  // namespace ADVCTRLSNEW
