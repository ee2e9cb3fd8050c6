/*
 * Builds the catalogue dialog, fills its list from the adapter and hands back the choice as a
 * return code plus a profile id. Rows get their texts through the column table, whose functions
 * lead back into this class and its adapter. The hidden first column holds the id as text; the
 * selection handler parses it into m_selectedProfileId, which the refresh, the choose button and
 * the result share. A search edit rebuilds the list before it updates the button, because the
 * rebuild can drop the selection.
 */
#include "MediaCatalogDlg/MediaCatalogBase.h"

#include <algorithm>
#include <vector>

#include <Quillet/Quillet.h>
#include <custom_control/ModalSeam.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/treebase.h>

#include "Adapter/TicketTypes.h"
#include "Localization/TranslationDictionary.h"
#include "MediaCatalogDlg/MediaCatalogColumn.h"
#include "TreeListView/ADVCTRLS/wxTreelistctrl2.h"
#include "TreeListView/MainWindow.h"

namespace {
constexpr int kChosen = 5100;
// Both the Cancel button's window id and the return code, so the event table, the button and
// EndWith share it.
constexpr int kCancelled = 5101;

// The table's alignment codes as the list's alignment flags.
int ListAlignment(int code) {
  switch (code) {
    case 1:
      return wxALIGN_RIGHT;
    case 2:
      return wxALIGN_CENTRE;
    default:
      return wxALIGN_LEFT;
  }
}
}  // namespace

wxBEGIN_EVENT_TABLE(CMediaCatalogCancelDialog, wxDialog)
  EVT_BUTTON(kCancelled, CMediaCatalogCancelDialog::OnCancel)
wxEND_EVENT_TABLE()

void CMediaCatalogCancelDialog::OnCancel(wxCommandEvent&) { EndWith(kCancelled); }

// EndModal is valid only while a modal loop runs. Without one the code is stored and the window is
// hidden, not destroyed, so the result can still be read.
void CMediaCatalogCancelDialog::EndWith(int returnCode) {
  if (IsModal()) {
    EndModal(returnCode);
    return;
  }
  SetReturnCode(returnCode);
  Hide();
}

// Events without an entry here go on to the base class table, which is how button 5101 is handled.
wxBEGIN_EVENT_TABLE(CMediaCatalogBase, CMediaCatalogCancelDialog)
  EVT_BUTTON(CMediaCatalogBase::kChooseId, CMediaCatalogBase::OnChoose)
  EVT_TEXT(CMediaCatalogBase::kSearchId, CMediaCatalogBase::OnSearchText)
  EVT_TREE_KEY_DOWN(CMediaCatalogBase::kListId, CMediaCatalogBase::OnTreeKeyDown)
  EVT_TREE_SEL_CHANGED(CMediaCatalogBase::kListId, CMediaCatalogBase::OnTreeSelChanged)
  EVT_TREE_SEL_CHANGING(CMediaCatalogBase::kListId, CMediaCatalogBase::OnTreeSelChanging)
  EVT_SEARCH_CANCEL(CMediaCatalogBase::kSearchId, CMediaCatalogBase::OnSearchCancel)
wxEND_EVENT_TABLE()

CMediaCatalogBase::CMediaCatalogBase(wxWindow* parent, wxWindowID id, const wxString& title)
    : CMediaCatalogCancelDialog(parent, id, title, wxDefaultPosition, wxDefaultSize,
                                wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  // The controls must exist first: the refresh reads the search field and the list's root, and the
  // last call disables the button while nothing is selected.
  CreateControls();
  RefreshList();
  UpdateAfterSelectionChange();
}

void CMediaCatalogBase::CreateControls() {
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  m_search = new wxSearchCtrl(this, kSearchId);
  m_search->ShowCancelButton(true);
  sizer->Add(m_search, 0, wxEXPAND | wxALL, 8);

  m_list = new ADVCTRLS::wxTreeListCtrl2(this, kListId, wxDefaultPosition, wxDefaultSize,
                                         wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT | wxTR_SINGLE |
                                             wxBORDER_THEME);
  int listWidth = 0;
  for (const MEDIA_CATALOG_COLUMN& column : GetMediaCatalogColumns()) {
    m_list->AddColumn(column.title, column.width, ListAlignment(column.alignment), -1, column.shown);
    if (column.shown) listWidth += column.width;
  }
  m_list->AddRoot(wxString());
  // The shown columns add up to 320 + 150 + 150 = 620, so the minimum width is 644; the hidden
  // column's 5 is not counted.
  m_list->SetMinSize(wxSize(listWidth + 24, 260));
  sizer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  m_choose = new wxButton(this, kChooseId, TranslateKey("kOk"));
  buttons->Add(m_choose, 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, kCancelled, TranslateKey("Cancel")));
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
  m_tabTarget = m_choose;
  SetSizerAndFit(sizer);
}

// Must stay a plain decimal number, because OnTreeSelChanged parses this text back into the id.
wxString CMediaCatalogBase::GetProfileText(CMediaCatalogBase*, int profileId) {
  return wxString::Format("%d", profileId);
}

wxString CMediaCatalogBase::GetEPL(CMediaCatalogBase* dialog, int profileId) {
  if (!dialog) return wxString();
  const wxString path = dialog->m_adapter.GetBPLPath(profileId);
  QLOG(4, "CMediaCatalogBase::GetEPL, EPL path for the selected profile is: %s :", path.utf8_str().data());
  // A path without a slash is returned whole: "a/b/x.epl" gives "x.epl", and "x.epl" stays as it
  // is.
  return path.AfterLast('/');
}

wxString CMediaCatalogBase::GetCreationText(CMediaCatalogBase* dialog, int profileId) {
  if (!dialog) return wxString();
  return dialog->m_adapter.GetEPLCreationTime(profileId);
}

// Stored values 242.25, 128, 126 are shown as 95.0, 0.0, -2.0; a failed lookup or fewer than three
// values gives the dashes.
wxString CMediaCatalogBase::GetWhitePointText(CMediaCatalogBase* dialog, int profileId) {
  if (!dialog) return "--";
  wxVector<double> lab;
  if (!dialog->m_adapter.GetOutputMediaWhitePoint(profileId, lab) || lab.size() < 3) return "--";
  // Stored as 8-bit CIELAB: L* scaled by 2.55, a* and b* offset by 128.
  return wxString::Format("%.1f  %.1f  %.1f", lab[0] / 2.55, lab[1] - 128, lab[2] - 128);
}

int CMediaCatalogBase::ShowCatalogue() { return ShowModalDialog(*this); }

void CMediaCatalogBase::RefreshList() {
  const wxString filter = m_search->GetValue().Lower();
  // Remembered before the reset, so a profile that is filtered out or gone leaves -1 behind.
  const int keep = m_selectedProfileId;
  m_selectedProfileId = -1;
  const wxTreeItemId root = m_list->GetRootItem();
  m_list->DeleteChildren(root);
  std::vector<int> ids;
  m_adapter.GetTicketIDs(TT_LINEARIZATION, ids);
  std::sort(ids.begin(), ids.end());
  const auto& columns = GetMediaCatalogColumns();
  wxTreeItemId kept;
  for (const int id : ids) {
    if (!filter.empty() && !GetEPL(this, id).Lower().Contains(filter)) continue;
    const wxTreeItemId row = m_list->AppendItem(root, columns[0].cellText(this, id));
    for (size_t column = 1; column < columns.size(); ++column)
      m_list->SetItemText(row, static_cast<int>(column), columns[column].cellText(this, id));
    if (id == keep) kept = row;
  }
  // Selecting the row is what brings the id back: after the reset above, only OnTreeSelChanged
  // assigns it.
  if (kept.IsOk()) m_list->GetMainWindow()->SelectItem(kept);
}

void CMediaCatalogBase::UpdateAfterSelectionChange() { m_choose->Enable(m_selectedProfileId >= 0); }

void CMediaCatalogBase::OnChoose(wxCommandEvent&) {
  if (m_selectedProfileId >= 0) EndWith(kChosen);
}

void CMediaCatalogBase::OnSearchText(wxCommandEvent&) {
  m_filterChanged = true;
  RefreshList();
  UpdateAfterSelectionChange();
}

void CMediaCatalogBase::OnSearchCancel(wxCommandEvent&) {
  if (m_search->GetValue().empty()) return;
  // ChangeValue raises no text event: the list is refreshed once, here.
  m_search->ChangeValue(wxString());
  m_filterChanged = true;
  RefreshList();
  UpdateAfterSelectionChange();
}

void CMediaCatalogBase::OnTreeKeyDown(wxTreeEvent& event) {
  const wxKeyEvent& key = event.GetKeyEvent();
  // Other keys are passed on to the list; Tab is consumed here, since this handler moves the focus
  // itself.
  if (key.GetKeyCode() != WXK_TAB) {
    event.Skip();
    return;
  }
  if (key.ShiftDown()) {
    m_search->SetFocus();
    return;
  }
  // A disabled button cannot take the focus, so Tab goes to Cancel while no profile is selected.
  wxWindow* const target = m_tabTarget && m_tabTarget->IsEnabled() ? m_tabTarget : FindWindow(kCancelled);
  if (target) target->SetFocus();
}

void CMediaCatalogBase::OnTreeSelChanged(wxTreeEvent& event) {
  if (!event.GetItem().IsOk()) return;
  long id = 0;
  if (!m_list->GetItemText(event.GetItem(), 0).ToLong(&id, 10)) return;
  m_selectedProfileId = static_cast<int>(id);
  UpdateAfterSelectionChange();
}

// Refuses a move to no row, so the stored id is not left without a selected row.
void CMediaCatalogBase::OnTreeSelChanging(wxTreeEvent& event) {
  if (!event.GetItem().IsOk()) event.Veto();
}
