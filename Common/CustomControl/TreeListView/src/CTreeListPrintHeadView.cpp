/*
 * Paints and edits a grouped tree list whose cells carry state colours, colour swatches, warning
 * images and separators, while group rows get border lines and a summary. DrawSubtree draws a
 * group's lines, DrawRow lets the base class paint the cells through DrawCell, and DrawCell notes
 * in m_summaryX where the summary starts, so that DrawRow can draw it after the cells. What a cell
 * shows depends on its data column and on the data attached to its row. Editing goes from
 * EditLabel, which asks the handlers first, to an editor that takes numbers.
 */
#include "TreeListView/CTreeListPrintHeadView.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>
#include <wx/valtext.h>

#include "TreeListView/EditTextCtrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/PrintHeadViewData.h"
#include "ViewImages.h"
#include "ViewPainting.h"

namespace ADVCTRLSNEW {

namespace {

// Passed as the width of the exposure test, so in practice the vertical position decides.
constexpr int kFarEnough = 10000;

// The brush and pen the row painting set, back after a cell drew with its own.
class DcToolsKeeper {
 public:
  explicit DcToolsKeeper(wxDC& dc) : m_dc(dc), m_brush(dc.GetBrush()), m_pen(dc.GetPen()) {}
  ~DcToolsKeeper() {
    m_dc.SetBrush(m_brush);
    m_dc.SetPen(m_pen);
  }
  DcToolsKeeper(const DcToolsKeeper&) = delete;
  DcToolsKeeper& operator=(const DcToolsKeeper&) = delete;

 private:
  wxDC& m_dc;
  const wxBrush m_brush;
  const wxPen m_pen;
};

int Truncated(double value) { return static_cast<int>(value); }

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CTreeListPrintHeadView, CTreeListDblHdrCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(CPrintHeadViewMainWindow, wxNewTreeListMainWindow2);

wxBEGIN_EVENT_TABLE(CTreeListPrintHeadView, CTreeListDblHdrCtrl)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CPrintHeadViewMainWindow, wxNewTreeListMainWindow2)
  EVT_MOUSE_EVENTS(CPrintHeadViewMainWindow::OnMouse)
wxEND_EVENT_TABLE()

treelist::MainWindow* CTreeListPrintHeadView::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                               const wxSize& size, long style,
                                                               const wxValidator& validator, const wxString& name) {
  return new CPrintHeadViewMainWindow(this, id, position, size, style, validator, name);
}

CPrintHeadViewMainWindow::CPrintHeadViewMainWindow() { Init(); }

CPrintHeadViewMainWindow::CPrintHeadViewMainWindow(treelist::TreeListCtrl* parent, wxWindowID id,
                                                   const wxPoint& position, const wxSize& size, long style,
                                                   const wxValidator& validator, const wxString& name)
    : CTreeListMainWindow(parent, id, position, size, style, validator, name) {
  Init();
}

CPrintHeadViewMainWindow::~CPrintHeadViewMainWindow() = default;

void CPrintHeadViewMainWindow::Init() {
  const wxColour grey(192, 192, 192);
  m_groupBorderPen = wxPen(grey, 1, wxPENSTYLE_SOLID);
  m_separatorPen = wxPen(grey, 1, wxPENSTYLE_SOLID);
  m_swatchOutlinePen = wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID);
  m_statePen = wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID);
  m_stateBrush = wxBrush(*wxBLACK, wxBRUSHSTYLE_SOLID);
  m_warningImages = treelist::MakeWarningImages();
  m_lampImages = treelist::MakeLampImages();
}

void CPrintHeadViewMainWindow::EditLabel(const wxTreeItemId& id, int column) {
  treelist::Item* const item = treelist::ItemOf(id);
  const treelist::HeaderWindow* const header = GetHeader();
  // Group rows, which carry CPrintHeadViewRootItemData, are not edited.
  if (!item || !header || column < 0 || column >= header->GetColumnCount() || !HasFlag(wxTR_EDIT_LABELS) ||
      treelist::RowData<CPrintHeadViewRootItemData>(item))
    return;
  // An open editor is finished before the edit cell moves to another row.
  if (GetEditControl()) GetEditControl()->Finish(true, treelist::EditTextCtrl::kStay);
  SetEditCell(item, GetEditColumn());
  wxTreeEvent begin(wxEVT_TREE_BEGIN_LABEL_EDIT, 0);
  begin.SetInt(column);
  // A veto counts only if some handler took the event. The event goes out even for a column that
  // is not editable, since that is checked last.
  if (SendEvent(wxEVT_TREE_BEGIN_LABEL_EDIT, item, &begin) && !begin.IsAllowed()) return;
  if (GetEditItem() != item) return;  // a handler deleted the row
  if (header->GetColumn(column).IsEditable()) OpenEditor(item, column);
}

// Every cell these views edit holds a number.
treelist::EditTextCtrl* CPrintHeadViewMainWindow::CreateEditControl(int x, int y, int width, int height, long style,
                                                                    const wxString& text) {
  treelist::EditTextCtrl* const editor = CTreeListMainWindow::CreateEditControl(x, y, width, height, style, text);
  if (editor) editor->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
  return editor;
}

// A move while the editor is open is ignored, even by the control; the right button's release
// ends here. Everything else goes on to the rows' own handling in the base table, which so
// runs once (and a skipped wheel still scrolls).
void CPrintHeadViewMainWindow::OnMouse(wxMouseEvent& event) {
  if (GetEditControl() && GetEditControl()->IsShown() && event.Moving()) return;
  if (!event.RightUp()) {
    event.Skip();
    return;
  }
  // Called directly since the event is not passed on; Skip(false) then undoes a skip the base
  // handler may have made.
  CTreeListMainWindow::OnMouse(event);
  event.Skip(false);
}

void CPrintHeadViewMainWindow::DrawSubtree(treelist::Item* item, wxDC& dc, int level, int& y, int mainColumnX) {
  // A hidden root at level 0 has no row of its own, so it gets no lines.
  const bool hidden = level == 0 && HasFlag(wxTR_HIDE_ROOT);
  if (!hidden && item->HasPlus() && GetHeader()) {
    const int height = GetLineHeight(item);
    int deviceY = 0;
    // y is read here, before the base call can move it on past the rows. The exposure test needs
    // the device position.
    CalcScrolledPosition(0, y, nullptr, &deviceY);
    if (IsExposed(0, deviceY, kFarEnough, height)) {
      const int width = GetHeader()->GetWidth();
      dc.SetPen(m_groupBorderPen);
      dc.DrawLine(0, y, width, y);
      dc.DrawLine(0, y + height, width, y + height);
    }
  }
  CTreeListMainWindow::DrawSubtree(item, dc, level, y, mainColumnX);
}

void CPrintHeadViewMainWindow::DrawRow(treelist::Item* item, wxDC& dc) {
  // DrawCell sets this while the base class paints; if it stays -1 the row has no summary. Drawing
  // the summary afterwards keeps later cells from painting over it.
  m_summaryX = -1;
  CTreeListMainWindow::DrawRow(item, dc);
  if (m_summaryX != -1) DrawSummary(item, dc);
}

int CPrintHeadViewMainWindow::CellContentWidth(const treelist::Item* item, int data, wxDC& dc,
                                               const wxString& text) const {
  const int width = CTreeListMainWindow::CellContentWidth(item, data, dc, text);
  // The room is added for each row of such a column, whether or not that row shows a warning.
  return m_warningColumns.count(data) && m_warningImages ? width + m_warningImages->GetSize().x : width;
}

void CPrintHeadViewMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  // The steps below set their own brush and pen; the destructor puts the row's back for the next
  // cell.
  const DcToolsKeeper keep(dc);
  DrawStateBackground(item, dc, cell);
  if (InSet(m_swatchColumns, cell)) {
    DrawSwatch(item, dc, cell);
  } else {
    FillEditableBackground(item, dc, cell);
    CTreeListMainWindow::DrawCell(item, dc, cell);
  }
  DrawWarning(item, dc, cell);
  DrawSeparator(item, dc, cell, m_thickSeparatorColumns.count(cell.data) ? 2 : 1);
  const auto* const group = treelist::RowData<CPrintHeadViewRootItemData>(item);
  if (item->HasPlus() && group && group->GetSummaryColumn() == cell.data) m_summaryX = cell.columnX;
}

void CPrintHeadViewMainWindow::DrawStateBackground(treelist::Item* item, wxDC& dc, const Cell& cell) {
  const auto* const head = treelist::RowData<CPrintHeadViewItemData>(item);
  if (!head || !InSet(m_stateColumns, cell)) return;
  // The numbers are data columns, so a moved column keeps its state. Any value but 0 and 1 leaves
  // the cell as it is.
  int state = -1;
  if (cell.data == 2)
    state = head->GetColumn2State();
  else if (cell.data == 7)
    state = head->GetColumn7State();
  else if (cell.data == 12)
    state = head->GetColumn12State();
  if (state != 0 && state != 1) return;
  const wxColour& colour = state == 1 ? m_stateColour1 : m_stateColour0;
  if (!colour.IsOk()) return;  // the owner has not set it
  m_stateBrush.SetColour(colour);
  m_statePen.SetColour(colour);
  dc.SetBrush(m_stateBrush);
  dc.SetPen(m_statePen);
  // Spares the top pixel for the row line: a row at 40 of height 20 is filled from 41 for 19
  // pixels.
  const int f = HasFlag(wxTR_ROW_LINES) ? 1 : 0;
  dc.DrawRectangle(cell.columnX, cell.rowY + f, cell.width, cell.rowHeight - f);
}

void CPrintHeadViewMainWindow::FillEditableBackground(treelist::Item* item, wxDC& dc, const Cell& cell) const {
  // A selected row keeps its highlight, and a row with a plus is not filled. The header is asked
  // by display position, not by data column.
  if (item->HasPlus() || item->IsSelected() || !GetHeader()->IsColumnEditable(cell.display)) return;
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.SetPen(*wxWHITE_PEN);
  const int f = HasFlag(wxTR_ROW_LINES) ? 1 : 0;
  dc.DrawRectangle(cell.columnX, cell.rowY + f, cell.width, cell.rowHeight - f);
}

// A square of half the cell's smaller side in the colour the text names.
void CPrintHeadViewMainWindow::DrawSwatch(treelist::Item*, wxDC& dc, const Cell& cell) const {
  if (cell.text.empty()) return;
  const CColourSpec colour(cell.text);
  // A cell 80 wide and 21 high gives a side of 10; at rowY 40 the top is 45, and at columnX 100
  // the left is 135.
  const int side = Truncated(std::min(cell.width, cell.rowHeight) * 0.5);
  const int top = Truncated((cell.rowHeight - side) * 0.5 + cell.rowY);
  int left = Truncated((cell.width - side) * 0.5 + cell.columnX);
  // In the main column the part before textX is left free and the square is centred between textX
  // and the right edge: in the same cell with textX 130 the left is 150.
  if (cell.data == GetMainColumn() && HasButtons())
    left = Truncated((cell.columnX + cell.width - cell.textX - side) * 0.5 + cell.textX);
  dc.SetBrush(wxBrush(colour.GetColour(), wxBRUSHSTYLE_SOLID));
  dc.SetPen(m_swatchOutlinePen);
  dc.DrawRectangle(left, top, side, side);
}

void CPrintHeadViewMainWindow::DrawWarning(treelist::Item* item, wxDC& dc, const Cell& cell) const {
  const auto* const head = treelist::RowData<CPrintHeadViewItemData>(item);
  if (!head || !m_warningImages || !InSet(m_warningColumns, cell)) return;
  if (!(cell.data == 2 && head->ShowsWarningInColumn2()) && !(cell.data == 7 && head->ShowsWarningInColumn7())) return;
  const wxSize image = m_warningImages->GetSize();
  // Ends one pixel short of the cell's last one, which DrawSeparator uses.
  m_warningImages->Draw(0, dc, cell.columnX + cell.width - image.x - 1,
                        Truncated((cell.rowHeight - image.y) * 0.5 + cell.rowY), wxIMAGELIST_DRAW_TRANSPARENT);
}

void CPrintHeadViewMainWindow::DrawSeparator(treelist::Item* item, wxDC& dc, const Cell& cell, int width) const {
  if (cell.data == GetMainColumn() || item->HasPlus()) return;
  // A copy, so the width set here does not stay in m_separatorPen.
  wxPen pen = m_separatorPen;
  pen.SetWidth(width);
  dc.SetPen(pen);
  const int x = cell.columnX + cell.width - 1;
  dc.DrawLine(x, cell.rowY, x, cell.rowY + cell.rowHeight);
}

// "text1  |  (lamp)  text2  |  (lamp)  text3" from the summary column on.
void CPrintHeadViewMainWindow::DrawSummary(treelist::Item* item, wxDC& dc) {
  const auto* const group = treelist::RowData<CPrintHeadViewRootItemData>(item);
  if (!group || !item->HasPlus() || !GetHeader()) return;
  const int y = item->GetY();
  const int height = GetLineHeight(item);
  // As wide as the header, so the summary can run on over the columns that follow.
  const wxDCClipper clip(dc, m_summaryX, y, GetHeader()->GetWidth(), height);
  dc.SetFont(ItemFont(item));
  const int textY = y + std::max(0, (height - dc.GetTextExtent("W").y) / 2);
  const wxSize lamp = m_lampImages ? m_lampImages->GetSize() : wxSize(0, 0);
  const int lampY = y + (height - lamp.y) / 2;
  int x = m_summaryX;
  // Each part moves x on, so the parts must be drawn in reading order.
  const auto text = [&](const wxString& part) {
    dc.DrawText(part, x, textY);
    x += dc.GetTextExtent(part).x;
  };
  const auto drawLamp = [&](int state) {
    // State 1 uses image 0, any other state image 1. Without the images the lamp size is 0 and the
    // texts close up.
    if (m_lampImages) m_lampImages->Draw(state == 1 ? 0 : 1, dc, x, lampY, wxIMAGELIST_DRAW_TRANSPARENT);
    x += lamp.x;
  };
  text(wxString::Format("%s  |  ", group->GetSummaryText1()));
  drawLamp(group->GetLamp1State());
  text(wxString::Format("  %s  |  ", group->GetSummaryText2()));
  drawLamp(group->GetLamp2State());
  text(wxString::Format("  %s", group->GetSummaryText3()));
  // The group's font must not carry over into what is drawn next.
  dc.SetFont(m_normalFont);
}

}  // namespace ADVCTRLSNEW
