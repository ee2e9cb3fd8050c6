/*
 * Lays out two check-box lists with their summary boxes, message row and buttons, and gives
 * derived views the operations on the rows. A row keeps its state as text in column 0, its name in
 * column 1 and its id and fixed flag in the item data. The operations walk the rows, find them by
 * that data and rewrite or read the state text, so the list itself is the only store of what is
 * ticked. Filling appends, so old rows must be cleared first.
 */
#include "DeviceManagementDlg/AccessListsView.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CustomControl/Button.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/FlatButton.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/OptionLists.h"

namespace {

constexpr long kListStyle = wxBORDER_NONE | wxTR_FULL_ROW_HIGHLIGHT | wxTR_HIDE_ROOT | wxTR_NO_LINES;
const wxColour kHeaderColour(229, 229, 229);
const wxColour kSelectedRowColour(251, 243, 230);
const wxColour kSeparatorColour(222, 222, 222);
constexpr int kCheckColumnWidth = 20;
constexpr int kNameColumnWidth = 200;
constexpr int kRowHeight = 30;

// Visits the direct children of the root only, which is enough because the rows form one flat
// level. The visitor may change a row's text but must not add or delete rows, since the cookie
// tracks the position in the walk.
template <class Visit>
void ForEachRow(CAccessListsView::List* list, Visit visit) {
  wxTreeItemIdValue cookie;
  const wxTreeItemId root = list->GetRootItem();
  for (wxTreeItemId row = list->GetFirstChild(root, cookie); row.IsOk(); row = list->GetNextChild(root, cookie))
    visit(row);
}

// Gives false for no flags, so the box over an empty list is cleared. AllFlagsSet answers true
// there, so the two cannot be swapped.
bool AllSet(const std::vector<int>& flags) {
  return !flags.empty() && std::all_of(flags.begin(), flags.end(), [](int flag) { return flag != 0; });
}

}  // namespace

CAccessListsView::CAccessListsView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                   long style, const wxString& name, const Side& left, const Side& right,
                                   const wxBitmap& messageIcon)
    : wxPanel(parent, id, position, size, style, name) {
  SetBackgroundColour(parent->GetBackgroundColour());
  m_leftList = MakeList(left);
  m_rightList = MakeList(right);
  m_leftBox = new wxCheckBox(this, left.boxId, TranslateKey(left.boxLabelKey));
  m_rightBox = new wxCheckBox(this, right.boxId, TranslateKey(right.boxLabelKey));
  m_messageLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);

  auto* const lists = new wxBoxSizer(wxHORIZONTAL);
  lists->Add(MakeColumn(m_leftBox, m_leftList), 1, wxEXPAND);
  lists->Add(MakeSeparator(), 0, wxEXPAND | wxALL, 10);
  lists->Add(MakeColumn(m_rightBox, m_rightList), 1, wxEXPAND);

  m_messageRow = new wxBoxSizer(wxVERTICAL);
  // With an icon the message shares a horizontal line with it; without one the label goes straight
  // into the row. Either way m_messageRow is the unit that is shown or hidden.
  if (messageIcon.IsOk()) {
    auto* const line = new wxBoxSizer(wxHORIZONTAL);
    CImageButton* const icon = GetControlFactory()->CreateImageButton(
        this, wxID_ANY, messageIcon, messageIcon, messageIcon, wxDefaultPosition, wxSize(20, 20), "Image Button", "");
    icon->SetNormalBackgroundColour(GetBackgroundColour());
    line->Add(icon, 0, wxEXPAND | wxALL, 5);
    line->Add(m_messageLabel, 0, wxEXPAND | wxALL, 5);
    m_messageRow->Add(line, 0, wxEXPAND);
  } else {
    m_messageRow->Add(m_messageLabel, 0, wxALL, 10);
  }
  // This line belongs to the message row, so it disappears together with the message.
  m_messageRow->Add(MakeSeparator(), 0, wxEXPAND);

  m_cancelButton = new wxFlatButton(this, wxID_CANCEL, TranslateKey("Cancel"));
  m_okButton = new wxFlatButton(this, wxID_OK, TranslateKey("kOk"));
  m_okButton->SetDefault();
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(m_cancelButton, 0, wxALL, 5);
  buttons->AddSpacer(20);
  buttons->Add(m_okButton, 0, wxALL, 5);
  buttons->AddSpacer(10);

  m_outer = new wxBoxSizer(wxVERTICAL);
  m_outer->AddSpacer(10);
  m_outer->Add(lists, 1, wxEXPAND | wxALL, 10);
  m_outer->Add(MakeSeparator(), 0, wxEXPAND);
  m_outer->Add(m_messageRow, 0, wxEXPAND);
  m_outer->Add(buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
  SetSizer(m_outer);
  // The label starts empty, so the row stays hidden until SetMessage gets a text.
  m_outer->Show(m_messageRow, false);
  Layout();
}

CAccessListsView::List* CAccessListsView::MakeList(const Side& side) {
  auto* const list = new List();
  list->Create(this, side.listId, wxDefaultPosition, wxDefaultSize, kListStyle, wxDefaultValidator, "CTreelistctrl");
  // The order of the pairs fixes the column numbers: state is column 0 and name column 1, and the
  // row code relies on both.
  for (const auto& [title, width] :
       {std::pair{side.checkColumn, kCheckColumnWidth}, std::pair{side.nameColumn, kNameColumnWidth}})
    list->AddColumn(treelist::ColumnInfo(title, width, wxALIGN_CENTER_VERTICAL, -1, true, false));
  list->SetHeaderBackgroundColour(kHeaderColour);
  list->SetHighlightColour(kSelectedRowColour);
  // The same colour without focus keeps the selected row marked while the user works in the other
  // list.
  list->SetHighlightUnfocusedColour(kSelectedRowColour);
  list->SetHighlightTextColour(*wxBLACK);
  list->SetLineHeight(kRowHeight);
  list->ShowHeader(false);
  // Hidden by the list style, but needed as the parent of all rows; ClearRows deletes only its
  // children, so it lasts as long as the list.
  list->AddRoot("Root");
  return list;
}

wxBoxSizer* CAccessListsView::MakeColumn(wxCheckBox* box, List* list) {
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->AddSpacer(10);
  column->Add(box);
  column->Add(MakeSeparator(), 0, wxEXPAND | wxTOP | wxBOTTOM, 10);
  column->Add(list, 1, wxEXPAND);
  return column;
}

// A 1 x 1 panel that the sizers stretch into a line.
wxWindow* CAccessListsView::MakeSeparator() {
  auto* const line = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL | wxBORDER_NONE);
  line->SetMinSize(wxSize(1, 1));
  line->SetOwnBackgroundColour(kSeparatorColour);
  return line;
}

bool CAccessListsView::IsMessageShown() const { return m_outer->IsShown(m_messageRow); }

// The fixed flag adds 2 to the digit: on and fixed gives "3", off and fixed "2". IsOnState must
// accept both "1" and "3" to match.
wxString CAccessListsView::StateText(bool on, bool locked) {
  if (locked) return on ? "3" : "2";
  return on ? "1" : "0";
}

bool CAccessListsView::IsOnState(const wxString& state) { return state == "1" || state == "3"; }

// Ids {4, 9} with flags {1, 0} and fixed {true, false} give the states "3" and "0" and a cleared
// box. If the lengths differ, no row is added and the box is cleared as well.
void CAccessListsView::FillRows(List* list, wxCheckBox* box, const std::vector<int>& ids,
                                const std::vector<wxString>& names, const std::vector<int>& flags,
                                const std::vector<bool>& fixed, bool nonEmpty, const RowDataMaker& makeData) {
  const bool matching = ids.size() == names.size() && ids.size() == flags.size() &&
                        (fixed.empty() || fixed.size() == ids.size()) && !(nonEmpty && ids.empty());
  if (matching) {
    const wxTreeItemId root = list->GetRootItem();
    for (size_t i = 0; i < ids.size(); ++i) {
      const bool isFixed = !fixed.empty() && fixed[i];
      const wxTreeItemId row =
          list->AppendItem(root, StateText(flags[i] != 0, isFixed), -1, -1, makeData(ids[i], isFixed));
      list->SetItemText(row, 1, names[i]);
    }
  }
  // SetValue sends no check-box event, so setting the box here does not count as a click on it.
  box->SetValue(matching && AllSet(flags));
}

void CAccessListsView::ClearRows(List* list) { list->DeleteChildren(list->GetRootItem()); }

// Whether a row is fixed comes from its data, not its old text. A fixed row still follows the box:
// clearing it turns "3" into "2". Rows without data count as not fixed.
void CAccessListsView::ApplyBoxToRows(List* list, const wxCheckBox* box) {
  const bool on = box->GetValue();
  ForEachRow(list, [&](const wxTreeItemId& row) {
    const CAccessRowData* const data = DataOf(list, row);
    list->SetItemText(row, 0, StateText(on, data && data->IsLocked()));
  });
  list->Refresh();
}

// Rows whose id is not in the list keep their state; nothing is switched off here.
void CAccessListsView::SwitchRowsOn(List* list, const std::vector<int>& ids) {
  ForEachRow(list, [&](const wxTreeItemId& row) {
    const CAccessRowData* const data = DataOf(list, row);
    if (data && std::find(ids.begin(), ids.end(), data->GetId()) != ids.end())
      list->SetItemText(row, 0, StateText(true, data->IsLocked()));
  });
  list->Refresh();
}

// The ids come in row order and include fixed rows that are on.
std::vector<int> CAccessListsView::OnRowIds(List* list) const {
  std::vector<int> ids;
  ForEachRow(list, [&](const wxTreeItemId& row) {
    const CAccessRowData* const data = DataOf(list, row);
    if (data && IsOnState(list->GetItemText(row, 0))) ids.push_back(data->GetId());
  });
  return ids;
}

// Null for an invalid item, for a row without data and for data of another type, so callers test
// the result before using it.
const CAccessRowData* CAccessListsView::DataOf(const List* list, const wxTreeItemId& item) {
  return item.IsOk() ? dynamic_cast<const CAccessRowData*>(list->GetItemData(item)) : nullptr;
}

// No selection gives an invalid item, which DataOf turns into null and this into -1.
int CAccessListsView::SelectedRowId(const List* list) const {
  const CAccessRowData* const data = DataOf(list, list->GetSelection());
  return data ? data->GetId() : -1;
}

// The first match is remembered and selected after the walk, so selection handlers that refill a
// list do not run in the middle of it. An unknown id leaves the selection unchanged.
void CAccessListsView::SelectRowWithId(List* list, int id) {
  wxTreeItemId found;
  ForEachRow(list, [&](const wxTreeItemId& row) {
    const CAccessRowData* const data = DataOf(list, row);
    if (!found.IsOk() && data && data->GetId() == id) found = row;
  });
  if (found.IsOk()) list->SelectItem(found);
}

void CAccessListsView::EnableRightSide(bool enable) {
  m_rightBox->Enable(enable);
  m_rightList->Enable(enable);
  m_rightList->Refresh();
}

// An empty text hides the row, and Layout then hands its space back to the lists.
void CAccessListsView::SetMessage(const wxString& text) {
  m_messageLabel->SetLabel(text);
  m_outer->Show(m_messageRow, !text.empty());
  Layout();
}

// The failure is taken once and passed to both calls, so the message and the login offer concern
// the same one. The message is set first and is thus in place before any login is offered.
void CAccessListsView::ShowServerFailure() {
  const ServerFailure failure = TakeServerFailure();
  SetMessage(ServerFailureMessage(failure, true));
  OfferLoginAfter(failure);
}

void CAccessListsView::EnableOk(bool enable) { m_okButton->Enable(enable); }

// Sizes follow the display the dialog is on, less its taskbar: a client area of 1920 x 1040 gives
// a dialog of 960 x 520.
void PlaceAccessView(wxWindow* dialog, wxWindow* view) {
  dialog->SetBackgroundColour(*wxWHITE);
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(view, 1, wxEXPAND);
  dialog->SetSizer(sizer);
  const wxRect area = wxDisplay(dialog).GetClientArea();
  dialog->SetSize(wxSize(area.width / 2, area.height / 2));
  dialog->Layout();
}
