/*
 * Builds the panel with a one-column list above a Cancel and a Delete button, and keeps the list's
 * rows. Each appended row carries its paper id as item data, and the selection is read back as
 * those ids. The panel decides nothing itself: the buttons just send their ids, and the presenter
 * fills and clears the list.
 */
#include "DeleteCustomMediaDlg/DeleteCustomMediaView.h"

#include <wx/sizer.h>
#include <wx/statline.h>

#include "CustomControl/FlatButton.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/CTreelistctrl.h"

namespace {
// The root is hidden, so its children look like a flat list; several rows can be selected at once.
constexpr long kListStyle = wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_MULTIPLE | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT |
                            wxTR_FULL_ROW_HIGHLIGHT;
constexpr int kColumnWidth = 300;
constexpr int kColumnMargin = 20;
}  // namespace

wxBEGIN_EVENT_TABLE(CDeleteCustomMediaView, wxPanel)
  EVT_SIZE(CDeleteCustomMediaView::OnSize)
wxEND_EVENT_TABLE()

CDeleteCustomMediaView::CDeleteCustomMediaView(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                               const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_list = new ADVCTRLSNEW::CTreelistctrl(this, 1001, wxDefaultPosition, wxDefaultSize, kListStyle,
                                          wxDefaultValidator, "CTreelistctrl");
  m_list->SetInitialSize(wxSize(200, 300));
  auto* const cancel = new wxFlatButton(this, 5101, TranslateKey("Cancel"));
  // The id 5100 is what the subscriber's event table listens for; change both together.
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

  m_list->AddColumn(TranslateKey("Media name"), kColumnWidth, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, -1, true, false);
  m_list->SetHeaderBackgroundColour(wxColour(229, 229, 229));
  m_list->SetHighlightColour(wxColour(212, 225, 245));
  m_list->SetHighlightUnfocusedColour(wxColour(192, 192, 192));
  m_list->SetAlternateRowColours(*wxWHITE, wxColour(222, 222, 222));
  m_list->SetHighlightTextColour(*wxBLACK);
  m_list->SetLineHeight(30);
  ResizeColumn();
  // Must exist before the first AppendCustomMedia, which hangs its row under this item.
  m_root = m_list->AddRoot("Root");
}

void CDeleteCustomMediaView::AppendCustomMedia(int id, const wxString& name) {
  m_list->AppendItem(m_root, name, -1, -1, new ADVCTRLSNEW::ItemData(id));
}

// Appends to ids without clearing it, so callers pass an empty vector.
void CDeleteCustomMediaView::GetSelectedCustomMediaIds(std::vector<int>& ids) const {
  wxArrayTreeItemIds selected;
  m_list->GetSelections(selected);
  // In list order, whatever order the selection was made in.
  wxTreeItemIdValue cookie;
  for (wxTreeItemId row = m_list->GetFirstChild(m_root, cookie); row.IsOk(); row = m_list->GetNextChild(m_root, cookie)) {
    bool isSelected = false;
    for (size_t i = 0; i < selected.size(); ++i) isSelected = isSelected || selected[i] == row;
    if (!isSelected) continue;
    // A row without ItemData has no id to report and is passed over.
    if (const auto* data = dynamic_cast<const ADVCTRLSNEW::ItemData*>(m_list->GetItemData(row)))
      ids.push_back(data->GetId());
  }
}

// Removes the rows but keeps the root, so m_root stays valid for the next AppendCustomMedia.
void CDeleteCustomMediaView::ClearCustomMedia() { m_list->DeleteChildren(m_root); }

void CDeleteCustomMediaView::ResizeColumn() {
  // A size event can come from the Fit in the constructor, before the column has been added.
  if (m_list->GetColumnCount() < 1) return;
  treelist::ColumnInfo column = m_list->GetColumn(0);
  const int width = m_list->GetSize().x;
  // A list 500 wide gives a column of 480, and one 400 wide gives 380. At 320 or less the test
  // fails and the column keeps the width it had.
  if (kColumnWidth < width - kColumnMargin) column.SetWidth(width - kColumnMargin);
  m_list->SetColumn(0, column);
}

void CDeleteCustomMediaView::OnSize(wxSizeEvent& event) {
  ResizeColumn();
  // Lets wx go on with its own handling of the size event.
  event.Skip();
}
