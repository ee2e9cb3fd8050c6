/*
 * Builds the media table's controls and turns rows into media ids and back. Each row stores only
 * an id and a mapped flag; its cell texts are fetched on demand from the provider, which a
 * presenter supplies after construction. Rows hang under one root that is created with the columns
 * and kept for the life of the view, so filling appends below it and clearing removes only its
 * children. The view decides nothing about the media: it reports the selection and shows the
 * button state and message it is given.
 */
#include "ExternalMediaDisplayDlg/EMTView.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/FlatButton.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/CExternalMedialistctrl.h"
#include "TreeListView/MediaListData.h"

namespace {

constexpr long kListStyle = 0x7C05;
constexpr int kSortText = 0;
constexpr int kSortArea = 3;  // the product of the text's two numbers

// An entry's position in kColumns is the column number that GetCellText switches on, so reordering
// the entries means reordering its cases.
struct Column {
  int id;
  const char* title;
  int width;
  int sort;
};
const Column kColumns[] = {{1301, "Media ID", 300, kSortText},
                           {1302, "Media Description", 300, kSortText},
                           {1303, "Media type", 100, kSortText},
                           {1304, "Width and Height", 200, kSortArea}};

// Gives null for an invalid item, for one without data such as the root, and for data of another
// type, so callers need just one test.
const ADVCTRLSNEW::CEMTData* RowData(const ADVCTRLSNEW::CExternalMedialistctrl* list, const wxTreeItemId& item) {
  return item.IsOk() ? dynamic_cast<const ADVCTRLSNEW::CEMTData*>(list->GetItemData(item)) : nullptr;
}

}  // namespace

CEMTView::CEMTView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                   const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  auto* const searchRow = new wxBoxSizer(wxHORIZONTAL);
  // The ids 1501 here, 1500 for the list and 5100 for the Load button are those in the
  // subscribers' event tables, which receive the events by id.
  m_search = new VarnockSearchTextCtrl(this, 1501, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                       wxDefaultValidator, "VarnockSearchTextCtrl");
  searchRow->AddStretchSpacer(1);
  searchRow->Add(m_search, 0, wxALL, 5);
  searchRow->Add(20, -1);
  top->Add(searchRow, 0, wxEXPAND | wxALL, 0);

  m_list = new ADVCTRLSNEW::CExternalMedialistctrl(this);
  m_list->Create(this, 1500, wxDefaultPosition, wxSize(-1, 300), kListStyle, wxDefaultValidator, "CTreelistctrl");
  top->Add(m_list, 1, wxEXPAND | wxALL, 0);
  top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxEXPAND | wxALL, 0);

  m_messageArea = new wxBoxSizer(wxVERTICAL);
  m_message = new wxStaticText(this, wxID_ANY, wxEmptyString);
  m_messageArea->Add(m_message, 0, wxEXPAND, 0);
  m_messageArea->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                     wxEXPAND | wxALL, 0);
  top->Add(m_messageArea, 0, wxEXPAND | wxALL, 0);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* const cancel = new wxFlatButton(this, 5101, ToUpperLocaleAware(TranslateKey("Cancel")));
  m_load = new wxFlatButton(this, 5100, ToUpperLocaleAware(TranslateKey("Load")));
  // Pressing Enter in the dialog then acts as Load.
  m_load->SetDefault();
  buttons->AddStretchSpacer(1);
  buttons->Add(cancel, 0, wxALL, 5);
  buttons->Add(20, -1);
  buttons->Add(m_load, 0, wxALL, 5);
  buttons->Add(10, -1);
  top->Add(buttons, 0, wxEXPAND | wxALL, 0);
  // The message area starts hidden, and this precedes Fit so that the panel's first size leaves no
  // room for it.
  top->Show(m_messageArea, false, true);

  SetSizer(top);
  top->Fit(this);
  Layout();
  // The list window must already be created, and the root added here must exist before the first
  // fill.
  SetupColumns();
  m_list->SetFocus();
}

void CEMTView::SetupColumns() {
  for (const Column& c : kColumns) {
    treelist::ColumnInfo column(TranslateKey(c.title), c.width, wxALIGN_CENTER_VERTICAL, -1, true, false);
    column.SetSortType(c.sort);
    m_list->AddColumn(column);
  }
  m_list->SetHeaderBackgroundColour(wxColour(229, 229, 229));
  m_list->SetHeaderSeparatorColour(wxColour(129, 129, 129));
  m_list->SetHighlightColour(wxColour(212, 225, 245));
  m_list->SetHighlightUnfocusedColour(wxColour(192, 192, 192));
  m_list->SetAlternateRowColours(*wxWHITE, *wxWHITE);
  m_list->SetHighlightTextColour(*wxBLACK);
  m_list->SetLineHeight(40);
  // Users can sort by clicking a header; the sort type set on each column above selects how its
  // texts are compared.
  m_list->EnableHeaderSort(true);
  m_list->EnableColumnCustomisation(false);
  m_root = m_list->AddRoot("Root");
}

int CEMTView::GetTableWidth() const {
  const treelist::HeaderWindow* const header = m_list->GetHeaderWindow();
  // Without a header the columns count as 0 and only the frame and scroll bar remain.
  const int columns = header ? header->GetWidth() : 0;
  // The difference between outer and client size is the frame. Columns of 900, a frame of 4 and a
  // scroll bar of 17 give 921. The scroll bar is added even when none is showing, since a longer
  // list would otherwise cover part of the last column.
  return columns + (m_list->GetSize().x - m_list->GetClientSize().x) +
         wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_list);
}

void CEMTView::FillMediaList(const std::vector<int>& ids, const std::vector<bool>& mapped) {
  // The flags are matched to the ids by position, so lists of unequal length cannot be paired and
  // the table is left as it was.
  if (ids.size() != mapped.size()) return;
  for (size_t i = 0; i < ids.size(); ++i)
    m_list->AppendItem(m_root, "0", -1, -1, new ADVCTRLSNEW::CEMTData(ids[i], mapped[i]));
  // Sorting once after the loop avoids reordering the rows on each append.
  m_list->SortChildren(m_root);
}

// The root itself stays, which keeps m_root valid for the next fill.
void CEMTView::ClearMediaList() { m_list->DeleteChildren(m_root); }

int CEMTView::GetSelectedMediaId() const {
  const auto* data = RowData(m_list, m_list->GetSelection());
  return data ? data->m_mediaId : -1;
}

// Appends to ids without clearing it, so the caller passes an empty vector. Selected items that
// carry no media data are skipped.
void CEMTView::GetSelectedMediaIds(std::vector<int>& ids) const {
  wxArrayTreeItemIds selected;
  m_list->GetSelections(selected);
  for (size_t i = 0; i < selected.size(); ++i)
    if (const auto* data = RowData(m_list, selected[i])) ids.push_back(data->m_mediaId);
}

bool CEMTView::IsSelectedMediaMapped() const {
  const auto* data = RowData(m_list, m_list->GetSelection());
  // No selection reads as not mapped, so callers that must tell the two apart also check for an id
  // of -1.
  return data && data->m_mapped;
}

wxString CEMTView::GetSearchText() const { return m_search->GetValue(); }

void CEMTView::EnableLoadButton(bool enable) { m_load->Enable(enable); }

void CEMTView::SetMessage(const wxString& text) {
  m_message->SetLabel(text);
  // The recursive show reaches the label and the line below it, and the Layout that follows gives
  // the freed or needed height to or from the list.
  GetSizer()->Show(m_messageArea, !text.empty(), true);
  Layout();
}

// The label's own state can stand for the whole area because SetMessage shows and hides its
// contents together.
bool CEMTView::IsMessageShown() const { return m_message->IsShown(); }

wxString CEMTView::GetCellText(wxTreeItemData* data, int column) {
  const auto* row = dynamic_cast<const ADVCTRLSNEW::CEMTData*>(data);
  // The provider is null before the presenter is attached and again during the dialog's
  // destruction, and a request for text at those times must not fail.
  if (!m_provider || !row) return wxString();
  switch (column) {
    case 0: return m_provider->GetMediaProductId(row->m_mediaId);
    case 1: return m_provider->GetMediaName(row->m_mediaId);
    case 2: return m_provider->GetMediaType(row->m_mediaId);
    case 3: return m_provider->GetMediaSizeText(row->m_mediaId);
    default: return wxString();
  }
}
