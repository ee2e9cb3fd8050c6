/*
 * Lists the verifier presets that users created and deletes the selected ones, with view and logic
 * in one dialog. The constructor lays out the controls, prepares the column and root, and then
 * fills the rows through the adapter. Delete collects the ids from the rows' item data, asks for
 * confirmation, checks that none is in use, deletes, and fills the list again. Cancel ends the
 * modal loop. The row type ItemData is shared with the custom media list.
 */
#include "DeleteCustomPresetDlg/DeleteCustomPreset.h"

#include <wx/sizer.h>
#include <wx/statline.h>

#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/FlatButton.h"
#include "DeleteCustomMediaDlg/DeleteCustomMediaView.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/CTreelistctrl.h"

namespace {
// Multiple selection is what lets one Delete cover several presets; the hidden root makes its
// children look like a flat list.
constexpr long kListStyle = wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_MULTIPLE | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT |
                            wxTR_FULL_ROW_HIGHLIGHT;
constexpr int kColumnWidth = 300;
constexpr int kColumnMargin = 20;
}  // namespace

wxBEGIN_EVENT_TABLE(CDeleteCustomPreset, wxVarnockDialog)
  EVT_SIZE(CDeleteCustomPreset::OnSize)
  EVT_BUTTON(5100, CDeleteCustomPreset::OnDelete)
  EVT_BUTTON(5101, CDeleteCustomPreset::OnCancel)
wxEND_EVENT_TABLE()

CDeleteCustomPreset::CDeleteCustomPreset(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style, const wxString& name)
    : wxVarnockDialog(parent, id, title, pos, size, style, name) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_list = new ADVCTRLSNEW::CTreelistctrl(this, 1001, wxDefaultPosition, wxDefaultSize, kListStyle,
                                          wxDefaultValidator, "CTreelistctrl");
  m_list->SetInitialSize(wxSize(400, 400));
  // The ids 5101 and 5100 tie these buttons to OnCancel and OnDelete in the event table above.
  auto* const cancel = new wxFlatButton(this, 5101, TranslateKey("Cancel"));
  m_delete = new wxFlatButton(this, 5100, TranslateKey("Delete"));
  m_delete->SetDefault();
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(cancel, 0, wxALL, 5);
  buttons->Add(20, 0);
  buttons->Add(m_delete, 0, wxALL, 5);
  buttons->Add(10, 0);
  top->Add(m_list, 1, wxEXPAND | wxALL, 0);
  top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxEXPAND | wxALL, 0);
  top->Add(buttons, 0, wxEXPAND | wxALL, 0);
  SetSizer(top);
  top->Fit(this);
  Layout();
  Centre(wxBOTH);
  // SetUpList creates the column and m_root, and FillPresets appends under m_root, so this order
  // is fixed.
  SetUpList();
  FillPresets();
}

void CDeleteCustomPreset::SetUpList() {
  m_list->AddColumn(TranslateKey("Preset name"), kColumnWidth, wxALIGN_CENTER_VERTICAL, -1, true, false);
  m_list->SetHeaderBackgroundColour(wxColour(229, 229, 229));
  m_list->SetHighlightColour(wxColour(212, 225, 245));
  m_list->SetHighlightUnfocusedColour(wxColour(192, 192, 192));
  m_list->SetAlternateRowColours(*wxWHITE, wxColour(222, 222, 222));
  m_list->SetHighlightTextColour(*wxBLACK);
  m_list->SetLineHeight(30);
  ResizeColumn();
  m_root = m_list->AddRoot("Root");
}

void CDeleteCustomPreset::ResizeColumn() {
  // The Fit in the constructor can raise a size event before SetUpList has added the column; there
  // is nothing to resize then.
  if (!m_list || m_list->GetColumnCount() < 1) return;
  treelist::ColumnInfo column = m_list->GetColumn(0);
  const int width = m_list->GetSize().x;
  // The list's width less the margin must exceed 300: a list 450 wide gives 430, while one 320
  // wide yields exactly 300, so the column is left as it was.
  if (kColumnWidth < width - kColumnMargin) column.SetWidth(width - kColumnMargin);
  m_list->SetColumn(0, column);
}

// Asks the adapter for the ids of all verifier presets and keeps the user-created ones; the others
// never appear, so they cannot be selected for deletion. Rows are appended, so a refill must empty
// the list first.
void CDeleteCustomPreset::FillPresets() {
  std::vector<int> ids;
  m_adapter.GetTicketIDs(TT_VERIFIERPRESET, ids);
  for (const int id : ids)
    if (m_adapter.IsUserCreated(id))
      m_list->AppendItem(m_root, m_adapter.GetPresetName(id), -1, -1, new ADVCTRLSNEW::ItemData(id));
}

// Adds the ids in the order the control reports its selection, without clearing the vector. A
// selected row without ItemData contributes nothing.
void CDeleteCustomPreset::GetSelectedPresetIds(std::vector<int>& ids) const {
  wxArrayTreeItemIds selected;
  m_list->GetSelections(selected);
  for (size_t i = 0; i < selected.size(); ++i)
    if (const auto* data = dynamic_cast<const ADVCTRLSNEW::ItemData*>(m_list->GetItemData(selected[i])))
      ids.push_back(data->GetId());
}

// Leaves early and changes nothing when no row is selected or when the confirmation ends with
// anything but kPopupOk.
void CDeleteCustomPreset::DeleteSelectedPresets() {
  std::vector<int> ids;
  GetSelectedPresetIds(ids);
  if (ids.empty()) return;
  CInfoPopup confirm(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), TranslateKey(""),
                     TranslateKey("Are you sure you want to delete selected preset?"), TranslateKey("No"),
                     TranslateKey("Yes"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
  if (confirm.ShowModal() != kPopupOk) return;
  // The check is made for the selection as a whole: with three presets selected and one in use,
  // none is deleted and the message below is shown.
  if (m_adapter.ArePresetsNotInUse(ids)) {
    TakeServerFailure();  // the reason told is this deletion's
    // A deletion the server refused or did not answer is told; its row stays.
    const bool deleted = m_adapter.DeletePresets(ids);
    // Refilled from the adapter whether or not the deletion succeeded, so the rows follow what the
    // adapter now reports instead of what was asked for.
    m_list->DeleteChildren(m_root);
    FillPresets();
    // Comes after the refill, so the list behind the message is already up to date.
    if (!deleted) ShowServerFailure(this, "Error", false);
    return;
  }
  CMessagePopup error(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("Error")), TranslateKey(""),
                      TranslateKey("The custom preset you are trying to delete is referenced by workflows."),
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  error.ShowModal();
}

void CDeleteCustomPreset::OnSize(wxSizeEvent& event) {
  ResizeColumn();
  // Passes the event on, so that wx still does its own handling of the new size.
  event.Skip();
}

void CDeleteCustomPreset::OnDelete(wxCommandEvent&) { DeleteSelectedPresets(); }
// EndModal requires a dialog that was started with ShowModal.
void CDeleteCustomPreset::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }
