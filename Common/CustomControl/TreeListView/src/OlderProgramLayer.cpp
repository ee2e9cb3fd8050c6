// The older family's program layer.
#include <utility>

#include <wx/dnd.h>
#include <wx/settings.h>
#include <wx/valtext.h>

#include "TreeListView/ADVCTRLS/CTreelistctrl.h"
#include "TreeListView/ADVCTRLS/CWorkspaceTreelistctrl.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"
#include "TypedComparison.h"

namespace ADVCTRLS {

namespace {

// The menu strip's menu with ids from 5000, entries also for empty titles, titles 6 px in,
// no move feedback and no switch of its own for moves.
treelist::LayerHeaderSettings Settings(int titleIndent) { return {5000, true, titleIndent, false, false, false, true}; }

constexpr int kTitleIndent = 6;

}  // namespace

CTreeListHeaderWindow::CTreeListHeaderWindow() : LayerHeader(Settings(kTitleIndent)) {}

CTreeListHeaderWindow::CTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                             const wxPoint& position, const wxSize& size, long style,
                                             const wxString& name)
    : LayerHeader(Settings(kTitleIndent), parent, id, owner, position, size, style, name) {}

// Lets the caller replace the usual title indent; the other settings stay the same.
CTreeListHeaderWindow::CTreeListHeaderWindow(int titleIndent, wxWindow* parent, wxWindowID id,
                                             treelist::MainWindow* owner, const wxPoint& position, const wxSize& size,
                                             long style, const wxString& name)
    : LayerHeader(Settings(titleIndent), parent, id, owner, position, size, style, name) {}

wxPen CTreeListHeaderWindow::SeparatorPen(int) const { return wxPen(*wxLIGHT_GREY); }

CTreeListMainWindow::CTreeListMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size, long style, const wxValidator& validator,
                                         const wxString& name)
    : LayerRows(parent, id, position, size, style, validator, name) {}

// Also frees the validator kept in m_editValidator.
CTreeListMainWindow::~CTreeListMainWindow() = default;

// Adds two things to the base's editor: the stored validator, if there is one, and a selection
// over the whole text, so that typing replaces it. A null editor is handed back untouched.
treelist::EditTextCtrl* CTreeListMainWindow::CreateEditControl(int x, int y, int width, int height, long style,
                                                               const wxString& text) {
  treelist::EditTextCtrl* const editor = LayerRows::CreateEditControl(x, y, width, height, style, text);
  if (!editor) return editor;
  // SetValidator stores a clone, so m_editValidator stays owned here and can serve the next editor
  // as well.
  if (m_editValidator) editor->SetValidator(*m_editValidator);
  editor->SelectAll();
  return editor;
}

// Takes ownership of the validator. The first one given is kept; a later one is deleted when this
// returns. A null does not count as the first, so a real one can still follow it.
void CTreeListMainWindow::SetEditValidator(wxTextValidator* validator) {
  std::unique_ptr<wxTextValidator> given(validator);
  if (!m_editValidator) m_editValidator = std::move(given);
}

wxColour CTreeListMainWindow::RowTextColour(const treelist::Item* item) const {
  // The disabled state comes before whatever colour the base would choose for the row.
  if (item->IsDisabled()) return wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
  return LayerRows::RowTextColour(item);
}

// Null when there is no main window yet or when it is of another class, so callers test the
// result.
CTreeListMainWindow* CTreelistctrl::LayerRows() const { return dynamic_cast<CTreeListMainWindow*>(GetMainWindow()); }

CTreeListHeaderWindow* CTreelistctrl::LayerHeader() const {
  return dynamic_cast<CTreeListHeaderWindow*>(GetHeaderWindow());
}

void CTreelistctrl::SetLineHeight(int height) {
  if (CTreeListMainWindow* const rows = LayerRows()) rows->SetLineHeight(height);
}

wxWindow* CTreelistctrl::SetEditValidator(wxTextValidator* validator) {
  CTreeListMainWindow* const rows = LayerRows();
  if (!rows) {
    // Ownership passes to this method even when there are no rows to take the validator, so it is
    // deleted here; the null result tells the caller that it was not stored.
    delete validator;
    return nullptr;
  }
  rows->SetEditValidator(validator);
  return rows;
}

void CTreelistctrl::EnableColumnMenu(bool enable) {
  if (CTreeListHeaderWindow* const header = LayerHeader()) header->EnableCustomisation(enable);
}

bool CTreelistctrl::SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem, bool unselectOthers,
                               bool sendEvents) {
  CTreeListMainWindow* const rows = LayerRows();
  // Without rows of this layer nothing is selected and the result is false.
  return rows && rows->SelectItemEx(sendEvents, item, lastItem, unselectOthers);
}

void CTreelistctrl::SetCurrentItem(const wxTreeItemId& item) {
  // Has an effect only when the rows are of this class; with other rows the call does nothing.
  if (auto* const rows = dynamic_cast<NelbyTreeListMainWindow*>(GetMainWindow())) rows->MakeCurrent(item);
}

void CTreelistctrl::EditVerifierCell(const wxTreeItemId& item, int column, int choiceSelection, bool panelEditor) {
  if (auto* const rows = dynamic_cast<CVerifierTreeListMainWindow*>(GetMainWindow()))
    rows->EditCell(item, column, choiceSelection, panelEditor);
}

// Takes ownership in both cases: the rows' window owns a target once it is set, and without such a
// window it is deleted here.
void CTreelistctrl::SetDropTarget(wxDropTarget* dropTarget) {
  if (GetMainWindow())
    GetMainWindow()->SetDropTarget(dropTarget);
  else
    delete dropTarget;
}

// Builds the control in a fixed order: the outer control, then the rows, then the header, whose
// maker needs the rows. Only when both are attached is the header height updated. If the outer
// control cannot be created, neither maker is called.
bool CTreelistctrl::CreateWith(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style, const wxValidator& validator, const wxString& name, RowsMaker makeRows,
                               HeaderMaker makeHeader) {
  // The outer control gives up wxVSCROLL, while the rows' style is derived from the full style, so
  // the outer window does not ask for a scroll bar of its own.
  if (!wxControl::Create(parent, id, position, size, style & ~static_cast<long>(wxVSCROLL), validator, name))
    return false;
  treelist::MainWindow* const rows = makeRows(this, size, MainWindowStyle(style), validator);
  // Under wxIDLE_PROCESS_SPECIFIED only windows with this flag receive idle events.
  rows->SetExtraStyle(rows->GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  AttachWindows(rows, makeHeader(this, rows));
  UpdateHeaderHeight();
  return true;
}

// Compares two rows by the header's sort column, reading its type and direction from the header at
// each call. Without a header of this layer the base comparison decides; without a sort column
// (-1) all rows count as equal.
int CTreelistctrl::CompareBySortColumn(const wxTreeItemId& first, const wxTreeItemId& second) {
  const CTreeListHeaderWindow* const header = LayerHeader();
  if (!header) return wxTreeListCtrl2::OnCompareItems(first, second);
  const int column = header->GetSortColumn();
  if (column == -1) return 0;
  // A column past the header's last one is compared as text: with 3 columns, a sort column of 3
  // has no type to read.
  const int type = column < header->GetColumnCount() ? header->GetColumn(column).GetSortType() : ADVCTRLSNEW::kSortText;
  // This family knows text, numbers and dates only.
  if (type != ADVCTRLSNEW::kSortText && type != ADVCTRLSNEW::kSortNumber && type != ADVCTRLSNEW::kSortDate) return 0;
  const ADVCTRLSNEW::SortKeys a{GetItemText(first, column), GetItemText(first, 0)};
  const ADVCTRLSNEW::SortKeys b{GetItemText(second, column), GetItemText(second, 0)};
  // Each side carries its text in the sorted column and its text in column 0; the last argument is
  // false when those are the same cell.
  return ADVCTRLSNEW::CompareTyped(type, header->GetSortDirection() == 1, a, b, column != 0);
}

}  // namespace ADVCTRLS
