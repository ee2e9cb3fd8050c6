/*
 * Lets the user pick presets from a list and confirm their deletion, but deletes nothing itself.
 * The constructor keeps three parallel lists (ids, names, factory flags) and FillList turns them
 * into rows that carry their id and whether they may be deleted. Selection changes switch the
 * Delete button, and a confirmed Delete gathers the chosen ids in m_selectedIds and ends with
 * wxID_OK. The caller then has to act on those ids.
 */
#include "Dialogs/PresetDeleteDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/CTreelistctrl.h"

namespace {

constexpr long kListStyle = 0x2824;  // full-row highlight, hidden root, multiple selection, no lines
constexpr size_t kShownNameLength = 35;
constexpr long kConfirmStyle = 0x20001800;

}  // namespace

wxBEGIN_EVENT_TABLE(PresetDeleteDialog, wxDialog)
  EVT_TREE_SEL_CHANGED(wxID_ANY, PresetDeleteDialog::OnSelectionChanged)
  EVT_BUTTON(wxID_OK, PresetDeleteDialog::OnDelete)
  EVT_BUTTON(wxID_CANCEL, PresetDeleteDialog::OnClose)
wxEND_EVENT_TABLE()

PresetDeleteDialog::PresetDeleteDialog(wxWindow* parent, wxWindowID id, const std::vector<int>& presetIds,
                                       const std::vector<wxString>& presetNames,
                                       const std::vector<bool>& factoryShipped, const wxString& title,
                                       const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style | wxCLOSE_BOX, name) {
  auto* const outer = new wxBoxSizer(wxVERTICAL);
  auto* const content = new wxBoxSizer(wxVERTICAL);
  // Everything below goes into content; outer only adds the margin around it.
  outer->Add(content, 1, wxEXPAND | wxALL, 5);

  m_presetList = new ADVCTRLSNEW::CTreelistctrl();
  m_presetList->Create(this, wxID_ANY, wxDefaultPosition, wxSize(290, 200), kListStyle, wxDefaultValidator,
                       "CTreelistctrl");
  m_presetList->SetFocus();
  content->Add(new wxStaticText(this, wxID_ANY, TranslateKey("Preset name")), 0, wxLEFT | wxTOP, 5);
  auto* const listSizer = new wxBoxSizer(wxVERTICAL);
  listSizer->Add(m_presetList, 1, wxEXPAND | wxALL, 5);
  content->Add(listSizer, 1, wxEXPAND);

  m_presetList->SetLineHeight(20);
  m_presetList->AddColumn(TranslateKey("Preset name"), m_presetList->GetSize().x - 24, wxALIGN_LEFT, -1, true, false);
  // The column header is collapsed because the static text above the list already shows the same
  // title.
  m_presetList->SetHeaderHeight(0);
  m_root = m_presetList->AddRoot("Root");

  m_presetIds = presetIds;
  m_presetNames = presetNames;
  m_factoryShipped = factoryShipped;
  // Needs both the root item and the three member lists, so it comes after them.
  FillList();

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer(1);
  m_deleteButton = new wxButton(this, wxID_OK, TranslateKey("kDelete"));
  m_closeButton = new wxButton(this, wxID_CANCEL, TranslateKey("Close"));
  buttons->Add(m_deleteButton, 0, wxALL, 5);
  buttons->Add(m_closeButton, 0, wxALL, 5);
  // Nothing is selected yet; OnSelectionChanged enables the button later.
  m_deleteButton->Disable();
  // Return closes the dialog rather than starting a deletion.
  m_closeButton->SetDefault();
  content->Add(buttons, 0, wxEXPAND);
  SetSizer(outer);
  Layout();
  Centre(wxBOTH);
}

// An entry is described by the same index in all three lists. If their lengths differ the list
// stays empty, as pairing them up could give a preset the wrong name or flag.
void PresetDeleteDialog::FillList() {
  if (m_presetIds.empty() || m_presetIds.size() != m_presetNames.size() ||
      m_presetIds.size() != m_factoryShipped.size())
    return;
  for (size_t i = 0; i < m_presetIds.size(); ++i) {
    const wxString& name = m_presetNames[i];
    // A name of 40 characters is shown as its first 35 plus "...", while one of exactly 35 stays
    // whole. The tooltip below carries the full name in either case.
    const wxString shown = name.length() > kShownNameLength ? name.Left(kShownNameLength) + "..." : name;
    const wxTreeItemId row =
        m_presetList->AppendItem(m_root, shown, -1, -1, new CPresetData(m_presetIds[i], !m_factoryShipped[i]));
    m_presetList->SetItemToolTip(row, name);
  }
}

// Delete is enabled exactly while rows are selected and none holds a factory-shipped preset.
void PresetDeleteDialog::OnSelectionChanged(wxTreeEvent&) {
  wxArrayTreeItemIds selected;
  if (m_presetList->GetSelections(selected) == 0) {
    m_deleteButton->Disable();
    return;
  }
  for (const wxTreeItemId row : selected) {
    const auto* const data = dynamic_cast<const CPresetData*>(m_presetList->GetItemData(row));
    // One protected row is enough to block the whole selection. A row without preset data does not
    // block it, and OnDelete skips such a row.
    if (data && !data->IsDeletable()) {
      m_deleteButton->Disable();
      return;
    }
  }
  m_deleteButton->Enable();
}

// Asks first, with "No" on the popup's Cancel side, so that Return and the close box both decline.
// Any answer but kPopupOk leaves the dialog open with its selection untouched.
void PresetDeleteDialog::OnDelete(wxCommandEvent&) {
  CInfoPopup confirm(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kConfirm")), TranslateKey(""),
                     TranslateKey("kDeletePresetsMessage"), TranslateKey("No"), TranslateKey("Yes"),
                     wxDefaultPosition, wxDefaultSize, kConfirmStyle, "CInfoPopup");
  if (confirm.ShowModal() != kPopupOk) return;
  wxArrayTreeItemIds selected;
  m_presetList->GetSelections(selected);
  for (const wxTreeItemId row : selected)
    if (const auto* const data = dynamic_cast<const CPresetData*>(m_presetList->GetItemData(row)))
      m_selectedIds.Add(data->GetPresetId());
  m_deleteButton->Disable();
  EndWith(wxID_OK);
}

// Ends with 0, not wxID_CANCEL, so callers should compare the result with wxID_OK.
void PresetDeleteDialog::OnClose(wxCommandEvent&) { EndWith(0); }

// EndModal may be called only in a modal loop; otherwise the code is stored and the window hidden
// for its owner to read.
void PresetDeleteDialog::EndWith(int code) {
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}
