/*
 * Sets up the panel's labels and contour grid once, in the constructor, and then serves as a thin
 * layer of reads and writes over the controls. Columns get their editors from column attributes,
 * which the cells share until a cell is given an attribute of its own through ChangeCellAttr.
 * Editors and attributes are reference counted, so each method that fetches one has to release it,
 * hand it back to the grid or leave that to its caller. Row 0 has a special part: its name cell
 * can carry the page box choice, and the choices of a column are set through it.
 */
#include "CounterCuttingDlg/QorvikContourCuttingView.h"

#include <functional>
#include <iterator>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include "ContourCuttingIcons.h"
#include "ContourGridColumns.h"
#include "CustomControl/Grid.h"
#include "CustomControl/GridCells.h"
#include "CustomControl/Labels.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include <Quillet/Quillet.h>

namespace {

// 16141 names the dialog's title in the designer; the view holds no such window.
const WINDOW_LABEL_ENTRY kViewLabels[] = {
    {16141, "Contour Cutting"}, {16142, "kMaterial"}, {16144, "kMaterialThickness"}, {16147, "Width"},
    {16150, "Height"},          {16153, "kExtractContour"}, {16154, "kContourColor"},
};

// Together 340 pixels, which fits the narrower grid of 345 without horizontal scrolling.
const int kColumnWidths[] = {125, 105, 85, 25};
const wxSize kSmallGrid(345, 200);
const wxSize kLargeGrid(360, 210);

}  // namespace

// The grid is set up before the labels, and Layout comes last because translated texts and unit
// names change the size the labels need. The unit name is read once, here.
CQorvikContourCuttingView::CQorvikContourCuttingView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long style, const wxString& name)
    : QorvikContourCuttingPanel(parent, id, pos, size, style, name) {
  InitializeContourGrid();
  TranslateWindowLabels(this, kViewLabels, static_cast<int>(std::size(kViewLabels)));
  const wxString unit = GetUnitConverter().GetUnitName();
  for (CTransparentStaticText* label : {m_thicknessUnit, m_widthUnit, m_heightUnit}) label->SetLabel(unit);
  Layout();
}

void CQorvikContourCuttingView::InitializeContourGrid() {
  EzGrid* const grid = m_contourGrid;
  grid->EnableRowClickSelection();
  // wxGrid keeps some extra space beyond the last column and row; negative margins take it away
  // from the scrollable area.
  grid->SetMargins(-25, -10);
  grid->SetMinSize(kSmallGrid);
  grid->SetMaxSize(kSmallGrid);
  grid->SetWindowStyleFlag(grid->GetWindowStyleFlag() | wxBORDER_SIMPLE);
  grid->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
  // CreateGrid may run only once on a grid, so a grid that already has a table is left as it is.
  // The four columns must agree with kColumnWidths and the loop below.
  if (!grid->GetTable()) grid->CreateGrid(0, 4, wxGrid::wxGridSelectCells);
  grid->SetRowLabelSize(0);
  grid->SetDefaultRowSize(19);
  grid->SetColLabelSize(18);
  grid->SetCellHighlightPenWidth(0);
  grid->SetCellHighlightROPenWidth(0);
  grid->SetSelectionMode(wxGrid::wxGridSelectCells);
  grid->DisableDragRowSize();
  grid->DisableDragColSize();
  grid->EnableGridLines(false);
  grid->SetColMinimalAcceptableWidth(0);
  for (int column = 0; column < 4; ++column) grid->SetColSize(column, kColumnWidths[column]);
  grid->SetColLabelValue(kName, TranslateKey("ContourSource"));
  grid->SetColLabelValue(kMethod, TranslateKey("Method"));
  grid->SetColLabelValue(kMode, TranslateKey("kMode"));
  grid->SetColLabelValue(kIcon, wxEmptyString);
  grid->SetColumnLabelIcon(kIcon, GetThreeBarsBitmap());
  // The columns have fixed widths, so only vertical scrolling is left on.
  grid->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
  grid->EnableScrolling(false, true);

  // A new attribute starts with one reference, which SetColAttr takes over; the attribute in turn
  // owns the editor or renderer put into it. Nothing here is to be released by hand.
  auto* const names = new wxGridCellAttr;
  names->SetEditor(new VarnockGridCellTextEditor3);
  names->SetAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
  grid->SetColAttr(kName, names);
  auto* const methods = new wxGridCellAttr;
  methods->SetEditor(new VarnockGridCellChoiceEditor);
  grid->SetColAttr(kMethod, methods);
  auto* const modes = new wxGridCellAttr;
  modes->SetEditor(new VarnockGridCellChoiceEditor);
  grid->SetColAttr(kMode, modes);
  auto* const icons = new wxGridCellAttr;
  icons->SetReadOnly(true);
  icons->SetRenderer(new VarnockGridCellIconRenderer(GetPlainPencilBitmap()));
  grid->SetColAttr(kIcon, icons);
}

// With names the method returns without selecting one, which is left to SetCutMaterialValue. With
// addNone the names move down by one: the second name has index 2. Without names the first entry
// is selected and the control disabled.
void CQorvikContourCuttingView::PopulateCutMaterialValues(const wxArrayString& names, bool addNone) {
  m_cutMaterial->Clear();
  if (addNone) m_cutMaterial->Append(TranslateKey("kNone"));
  if (!names.empty()) {
    m_cutMaterial->Append(names);
    return;
  }
  QLOG(4, "CQorvikContourCuttingView::PopulateCutMaterialValues(), Cut Material choice is disabled because CMA "
          "ticket does not have any entry");
  m_cutMaterial->SetSelection(0);
  m_cutMaterial->Disable();
}

// The search ignores letter case. An empty text is not searched for; like a text that is not
// found, it selects the first entry.
void CQorvikContourCuttingView::SetCutMaterialValue(const wxString& text) {
  const int found = text.empty() ? wxNOT_FOUND : m_cutMaterial->FindString(text, false);
  if (found != wxNOT_FOUND) {
    m_cutMaterial->SetSelection(found);
    QLOG(4, "CQorvikContourCuttingView::SetCutMaterialValue(), Cut Material value in WRK ticket is %s and the entry "
            "is available in control", text.utf8_string().c_str());
    return;
  }
  m_cutMaterial->SetSelection(0);
  QLOG(4, "CQorvikContourCuttingView::SetCutMaterialValue(), Cut Material value in WRK ticket is %s and the entry is "
          "NOT available in control so setting to NONE", text.utf8_string().c_str());
}

// Equal minimum and maximum sizes pin the grid, and Layout applies them. A header of 18 and rows
// of 19 pixels make 18 + 9 * 19 = 189 for nine rows, which fits into 200; ten make 208, which
// needs the 210 of the larger size. More rows scroll.
void CQorvikContourCuttingView::UpdateGridSize(int rows) {
  const wxSize size = rows > 9 ? kLargeGrid : kSmallGrid;
  m_contourGrid->SetMinSize(size);
  m_contourGrid->SetMaxSize(size);
  Layout();
}

void CQorvikContourCuttingView::SetMediaNameText(const wxString& text) { m_mediaName->SetLabel(text); }
void CQorvikContourCuttingView::SetThicknessText(const wxString& text) { m_thickness->SetLabel(text); }
void CQorvikContourCuttingView::SetWidthText(const wxString& text) { m_width->SetLabel(text); }
void CQorvikContourCuttingView::SetHeightText(const wxString& text) { m_height->SetLabel(text); }
void CQorvikContourCuttingView::SetExtractContour(bool checked) { m_extractContour->SetValue(checked); }
bool CQorvikContourCuttingView::IsExtractContourChecked() const { return m_extractContour->GetValue(); }
int CQorvikContourCuttingView::GetCutMaterialSelection() const { return m_cutMaterial->GetSelection(); }
void CQorvikContourCuttingView::EnableDeleteButton(bool enable) { m_delete->Enable(enable); }

// Goes through the editor of row 0, which is the column's shared one unless that cell has its own,
// so the new choices reach the other cells that share it. Without rows there is no cell to ask,
// and nothing is set. An editor of another kind is left alone.
void CQorvikContourCuttingView::SetColumnChoices(int column, const wxArrayString& choices) {
  if (m_contourGrid->GetNumberRows() == 0) return;
  wxGridCellEditor* const editor = m_contourGrid->GetCellEditor(0, column);
  if (auto* const choice = dynamic_cast<VarnockGridCellChoiceEditor*>(editor)) {
    choice->ClearChoices();
    choice->SetChoices(choices);
  }
  // GetCellEditor returned a counted reference; without this release the editor would leak.
  if (editor) editor->DecRef();
}

void CQorvikContourCuttingView::SetCutMethodChoices(const wxArrayString& choices) { SetColumnChoices(kMethod, choices); }
void CQorvikContourCuttingView::SetCutModeChoices(const wxArrayString& choices) { SetColumnChoices(kMode, choices); }

// Reads the choice control in row 0's name editor. 0 stands for the first box, but also comes back
// when there is no row, the editor has no control yet, the control is no wxChoice or nothing is
// picked.
int CQorvikContourCuttingView::GetPageBoxSelection() const {
  if (m_contourGrid->GetNumberRows() == 0) return 0;
  wxGridCellEditor* const editor = m_contourGrid->GetCellEditor(0, kName);
  int selection = 0;
  if (editor && editor->IsCreated())
    if (auto* const choice = wxDynamicCast(editor->GetControl(), wxChoice))
      selection = choice->GetSelection() == wxNOT_FOUND ? 0 : choice->GetSelection();
  if (editor) editor->DecRef();
  return selection;
}

// The event is queued, not handled at once, so the caller finishes before the handlers run. It
// carries the grid's own id, which the EVT_GRID_CMD entries of the event table match on.
void CQorvikContourCuttingView::PostCellChanged(int row, int column) {
  wxGridEvent changed(m_contourGrid->GetId(), wxEVT_GRID_CELL_CHANGED, m_contourGrid, row, column);
  wxPostEvent(m_contourGrid, changed);
}

int CQorvikContourCuttingView::GetNumberRows() const { return m_contourGrid->GetNumberRows(); }
void CQorvikContourCuttingView::AppendRow() { m_contourGrid->AppendRows(1); }
void CQorvikContourCuttingView::DeleteRows(int position, int count) { m_contourGrid->DeleteRows(position, count); }
void CQorvikContourCuttingView::ClearSelection() { m_contourGrid->ClearSelection(); }
// false replaces the current selection instead of adding to it.
void CQorvikContourCuttingView::SelectRow(int row) { m_contourGrid->SelectRow(row, false); }
wxArrayInt CQorvikContourCuttingView::GetSelectedRows() const { return m_contourGrid->GetSelectedRows(); }
wxString CQorvikContourCuttingView::GetCellValue(int row, int column) const {
  return m_contourGrid->GetCellValue(row, column);
}
void CQorvikContourCuttingView::SetCellValue(int row, int column, const wxString& value) {
  m_contourGrid->SetCellValue(row, column, value);
}
// The caller gets a counted reference and must call DecRef on the result.
wxGridCellEditor* CQorvikContourCuttingView::GetCellEditor(int row, int column) const {
  return m_contourGrid->GetCellEditor(row, column);
}
// The grid keeps merged attributes in a cache that its own cell setters leave stale; setting the
// cell's attribute back through the grid empties it.
void CQorvikContourCuttingView::ChangeCellAttr(int row, int column, const std::function<void(wxGridCellAttr&)>& change) {
  // Asks for the cell's own attribute, not the one merged with its column and row. The reference
  // that comes with it passes to SetAttr below, so it must not be released here.
  wxGridCellAttr* attr = m_contourGrid->GetTable()->GetAttr(row, column, wxGridCellAttr::Cell);
  // A cell without its own attribute gets a fresh one, so the change stays in this cell and does
  // not spread over the column.
  if (!attr) attr = new wxGridCellAttr;
  change(*attr);
  m_contourGrid->SetAttr(row, column, attr);
}
void CQorvikContourCuttingView::SetCellEditor(int row, int column, wxGridCellEditor* editor) {
  // The attribute takes over the caller's reference to the editor.
  ChangeCellAttr(row, column, [editor](wxGridCellAttr& attr) { attr.SetEditor(editor); });
}
void CQorvikContourCuttingView::SetCellRenderer(int row, int column, wxGridCellRenderer* renderer) {
  // As with the editor, the renderer's reference goes over to the attribute.
  ChangeCellAttr(row, column, [renderer](wxGridCellAttr& attr) { attr.SetRenderer(renderer); });
}
void CQorvikContourCuttingView::SetReadOnly(int row, int column, bool readOnly) {
  ChangeCellAttr(row, column, [readOnly](wxGridCellAttr& attr) { attr.SetReadOnly(readOnly); });
}
bool CQorvikContourCuttingView::IsReadOnly(int row, int column) const { return m_contourGrid->IsReadOnly(row, column); }
void CQorvikContourCuttingView::SetGridCursor(int row, int column) { m_contourGrid->SetGridCursor(row, column); }
void CQorvikContourCuttingView::MakeCellVisible(int row, int column) { m_contourGrid->MakeCellVisible(row, column); }
void CQorvikContourCuttingView::EnableCellEditControl() { m_contourGrid->EnableCellEditControl(true); }
void CQorvikContourCuttingView::LayoutGrid() { m_contourGrid->Layout(); }
void CQorvikContourCuttingView::RefreshGrid() { m_contourGrid->Refresh(); }
