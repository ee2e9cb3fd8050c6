/*
 * Shows a tree list whose cells can be edited in place and draws one column's texts as three
 * aligned numbers. EditCell closes an open panel, asks BeginEdit for permission and then opens one
 * of three editors: the drop-down in column 2, a panel, or a text field with a number validator.
 * The drop-down is one hidden child made by CreateChoiceEditor after construction, and each use
 * refills it. OnChoice leaves the cell's text alone and only sends the chosen string to the owning
 * control as an event.
 */
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/treectrl.h>
#include <wx/valtext.h>

#include "CustomControl/ChoiceEllipsis.h"
#include "HelperClass/TextHelpers.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/ADVCTRLS/ValueList.h"
#include "TreeListView/ADVCTRLS/VerifierEditors.h"
#include "TreeListView/MainWindow.h"

namespace ADVCTRLS {

namespace {

constexpr int kStatusColumn = 2;
constexpr int kChoiceOffset = 10;
constexpr int kChoiceWidth = 120;
// The letter slots of a sub-header row, from the block's start.
constexpr int kLetterCentres[] = {13, 46, 79};
// Measured with the current font, not drawn: the first gives the width of the whole block, the
// second the step from one value to the next.
const wxString kTripleSample = "88.88  88.88  88.88";
const wxString kValueSample = "88.88  ";
const wxString kSubHeader = "ABC";

// Rounds to two decimals before trimming, so 1.239 becomes 1.24.
wxString Shown(double value) {
  wxString text = wxString::Format("%.2f", value);
  TrimTrailingZeros(text);
  return text;
}

}  // namespace

// The choice is a child window and outlives this class's part of the object, as children go in the
// base destructor. Unbinding keeps a late event from reaching OnChoice by then.
CVerifierTreeListMainWindow::~CVerifierTreeListMainWindow() {
  if (m_choice) m_choice->Unbind(wxEVT_CHOICE, &CVerifierTreeListMainWindow::OnChoice, this);
}

void CVerifierTreeListMainWindow::CreateChoiceEditor() {
  m_choice = new wxChoice_Ellipsis(this, -1);
  m_choice->Bind(wxEVT_CHOICE, &CVerifierTreeListMainWindow::OnChoice, this);
  m_choice->Hide();
  // The toolkit's choice is taller than the page's rows: the rows grow to hold it.
  SetMinimumLineHeight(m_choice->GetBestSize().y);
}

// Answers -1 when the owner is missing or is not a wxTreeListCtrl2; DrawCell then has no triple
// column to match.
int CVerifierTreeListMainWindow::TripleValueColumn() const {
  const auto* const control = dynamic_cast<const wxTreeListCtrl2*>(GetOwner());
  return control ? control->GetTripleValueColumn() : -1;
}

void CVerifierTreeListMainWindow::EndEditors() {
  if (EditorCtrl* const panel = GetEditorPanel()) panel->EndEdit(true);
  if (treelist::EditTextCtrl* const editor = GetEditControl()) editor->Finish(true, treelist::EditTextCtrl::kStay);
}

// The label editor also ends an open panel first: one editor at a time.
void CVerifierTreeListMainWindow::EditLabel(const wxTreeItemId& item, int column) {
  if (EditorCtrl* const panel = GetEditorPanel()) panel->EndEdit(true);
  CTreeListMainWindow::EditLabel(item, column);
}

// The drop-down is hidden before any check, so even a refused call takes it away. An open panel is
// ended before BeginEdit is asked, and stays ended if that refuses.
void CVerifierTreeListMainWindow::EditCell(const wxTreeItemId& id, int column, int choiceSelection,
                                           bool panelEditor) {
  if (m_choice) m_choice->Hide();
  treelist::Item* const item = treelist::ItemOf(id);
  const treelist::HeaderWindow* const header = GetHeader();
  if (!item || column < 0 || !header || column >= header->GetColumnCount() || !HasFlag(wxTR_EDIT_LABELS)) return;
  if (EditorCtrl* const panel = GetEditorPanel()) panel->EndEdit(true);
  if (!BeginEdit(item, column)) return;
  // The editor is placed from the item's position and size, so a pending layout has to be computed
  // first.
  if (IsDirty()) ComputeItemPositions();
  const EditPlace place = CellPlace(item, column);
  const wxPoint origin = EditorOrigin(item, place.x);
  // Drops the text editor but records the column; only the last branch sets a new text editor.
  SetEditor(nullptr, column);
  // The entries are appended on each use and would pile up without this.
  if (m_choice) m_choice->Clear();
  if (column == kStatusColumn) {
    if (!m_choice) return;
    for (const char* key : {"Normative", "Informative", "Off"}) m_choice->Append(TranslateKey(key));
    // The index follows the order above: 0 Normative, 1 Informative, 2 Off.
    m_choice->SetSelection(choiceSelection);
    // Centred in its row, which is at least as high as the choice.
    const int height = m_choice->GetBestSize().y;
    // A row of 30 and a choice of 24 give 3, so the top is origin.y + 4. The maximum keeps a
    // choice taller than its row from starting above it.
    const int top = origin.y + 1 + std::max(0, (GetLineHeight(item) - height) / 2);
    m_choice->SetSize(origin.x + kChoiceOffset, top, kChoiceWidth, height);
    m_choice->Show();
    m_choice->SetFocus();
    return;
  }
  const wxString text = CellText(item, column);
  const wxSize size(place.width + 4, item->GetHeight() + 3);
  if (panelEditor) {
    SetEditorPanel(new EditorCtrl(this, -1, RenameAccepted(), RenameResult(), this, text, origin, size, place.style));
    return;
  }
  auto* const editor = new wxEditTextCtrl(this, -1, RenameAccepted(), RenameResult(), text, origin, size, place.style);
  editor->SetValidator(NumberValidator());
  SetEditor(editor, column);
  editor->SetFocus();
}

// The event carries the current column as its integer and the chosen, translated text as its
// string. The item is the one current now, not one remembered from EditCell, and stays unset when
// there is none.
void CVerifierTreeListMainWindow::OnChoice(wxCommandEvent&) {
  const wxString chosen = m_choice->GetStringSelection();
  m_choice->Hide();
  treelist::TreeListCtrl* const control = GetOwner();
  if (!control) return;
  wxTreeEvent event(wxEVT_TREELIST_CHOICE_EDITED, control->GetId());
  event.SetEventObject(control);
  event.SetInt(GetCurrentColumn());
  event.SetString(chosen);
  if (GetCurrentItem()) event.SetItem(treelist::IdOf(GetCurrentItem()));
  control->GetEventHandler()->ProcessEvent(event);
}

bool CVerifierTreeListMainWindow::SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem,
                                             bool unselectOthers) {
  // OnChoice reports the current item, so a drop-down left open over a change of row could answer
  // for the wrong one.
  if (m_choice) m_choice->Hide();
  return CTreeListMainWindow::SelectItem(item, lastItem, unselectOthers);
}

void CVerifierTreeListMainWindow::DoDeleteItem(treelist::Item* item) {
  // Open editors are ended while the item still exists, before the base deletes it.
  if (item) EndEditors();
  CTreeListMainWindow::DoDeleteItem(item);
}

void CVerifierTreeListMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  if (cell.data != TripleValueColumn()) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  if (cell.image != -1) m_imageListNormal->Draw(cell.image, dc, cell.x, cell.imageY, wxIMAGELIST_DRAW_TRANSPARENT);
  const int imageOffset = cell.image != -1 ? m_imageWidth + 2 : 0;
  DrawTripleValue(dc, cell.text, cell.display, cell.textX, cell.textY, cell.width, imageOffset,
                  HasFlag(treelist::kColumnLines) ? 1 : 0, cell.start);
}

void CVerifierTreeListMainWindow::DrawTripleValue(wxDC& dc, const wxString& text, int column, int textX, int textY,
                                                  int columnWidth, int imageOffset, int columnLines, int startX) {
  const bool subHeader = text == kSubHeader;
  const ValueList values = ParseValueList(text);
  // Only the exact text "ABC" or a list whose last index is 2, that is three values, gets the
  // slots; other text is drawn unchanged at textX.
  if (!subHeader && values.last != 2) {
    dc.DrawText(text, textX, textY);
    return;
  }
  const int blockWidth = dc.GetTextExtent(kTripleSample).x;
  const int alignment = GetHeader()->GetColumnAlignment(column);
  // The room left beside the block: a column of 200 with a block of 120, an image offset of 18 and
  // one line pixel leaves 59. Right alignment then moves the block by 59, centring by 29. Without
  // room it stays at the left start.
  const int slack = columnWidth - blockWidth - imageOffset - columnLines - 2;
  int start = startX;
  if (alignment == wxALIGN_RIGHT && slack > 0)
    start += slack;
  else if (alignment == wxALIGN_CENTRE && slack / 2 >= 1)
    start += slack / 2;
  start += imageOffset;
  if (subHeader) {
    for (std::size_t i = 0; i < 3; ++i) {
      const wxString letter = kSubHeader.Mid(i, 1);
      // Each letter is centred on its slot: one 8 px wide at centre 46 starts at 42.
      dc.DrawText(letter, start + kLetterCentres[i] - dc.GetTextExtent(letter).x / 2, textY);
    }
    return;
  }
  // The step does not depend on the digits shown, so short and long values start at the same
  // places in every row.
  const int step = dc.GetTextExtent(kValueSample).x;
  for (std::size_t i = 0; i < 3; ++i) dc.DrawText(Shown(values.values[i]), start + static_cast<int>(i) * step, textY);
}

CVerifierTreelistctrl::CVerifierTreelistctrl(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                             const wxSize& size, long style, const wxValidator& validator,
                                             const wxString& name) {
  Create(parent, id, position, size, style, validator, name);
}

bool CVerifierTreelistctrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                   long style, const wxValidator& validator, const wxString& name) {
  return CreateWith(
      parent, id, position, size, style, validator, name,
      [](CTreelistctrl* control, const wxSize& rowsSize, long rowsStyle,
         const wxValidator& rowsValidator) -> treelist::MainWindow* {
        auto* const rows = new CVerifierTreeListMainWindow(control, -1, wxPoint(0, 0), rowsSize, rowsStyle,
                                                           rowsValidator, "NelbyTreeListMainWindow");
        // The choice needs the finished rows window as its parent, and it must exist before
        // EditCell can offer column 2.
        rows->CreateChoiceEditor();
        return rows;
      },
      [](CTreelistctrl* control, treelist::MainWindow* rows) -> treelist::HeaderWindow* {
        return new CTreeListHeaderWindow(control, -1, rows, wxPoint(0, 0), wxDefaultSize, wxTAB_TRAVERSAL,
                                         "CTreeListHeaderWindow");
      });
}

int CVerifierTreelistctrl::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) {
  return CompareBySortColumn(first, second);
}

}  // namespace ADVCTRLS
