/*
 * Extends the list book with image buttons that sit in line with its list. Create wraps the list
 * in a sizer of its own, and AddButton appends to that sizer, so buttons can be added only after
 * Create.
 */
#include "ServerInfo/QorvikListBook.h"

#include <wx/sizer.h>

#include "CustomControl/Button.h"

wxIMPLEMENT_DYNAMIC_CLASS(CQorvikListBook, CListBook);

wxBEGIN_EVENT_TABLE(CQorvikListBook, CListBook)
wxEND_EVENT_TABLE()

bool CQorvikListBook::Create(wxWindow* parent, wxWindowID id, long bookStyle, const wxPoint& position,
                             const wxSize& size, long style, const wxString& name) {
  if (!CListBook::Create(parent, id, bookStyle, position, size, style, name)) return false;
  wxSizer* const outer = GetSizer();
  CListView* const list = GetListView();
  // Still a success, but without a bar; AddButton then returns without adding anything.
  if (!outer || !list) return true;
  // The list moves into a bar of the crossing orientation, in the list's place.
  const bool vertical = (bookStyle & (kListBookLeft | kListBookRight)) != 0;
  int listIndex = 0;
  for (wxSizerItem* item : outer->GetChildren()) {
    if (item->GetWindow() == list) break;
    ++listIndex;
  }
  // Detach only takes the list out of the sizer and does not destroy it. Items behind it move up
  // one, so inserting at the old index puts the bar exactly where the list was.
  outer->Detach(list);
  m_listBar = new wxBoxSizer(vertical ? wxVERTICAL : wxHORIZONTAL);
  m_listBar->Add(list, 1, wxEXPAND, 0);
  outer->Insert(listIndex, m_listBar, 0, wxEXPAND, 0);
  Layout();
  return true;
}

void CQorvikListBook::AddButton(int id, const wxBitmap& bitmap1, const wxBitmap& bitmap2, int,
                                const wxBitmap& bitmap3, int width, int height, const wxString& toolTip) {
  if (!m_listBar) return;
  auto* const button = new CImageButton(this, id, bitmap1, bitmap2, bitmap3, wxDefaultPosition, wxDefaultSize,
                                        wxEmptyString);
  if (CListView* const list = GetListView()) button->SetBackgroundColour(list->GetBackgroundColour());
  // Equal minimum and maximum sizes keep the button at this size in any layout.
  button->SetMaxSize(wxSize(width, height));
  button->SetMinSize(wxSize(width, height));
  button->SetToolTip(toolTip);
  m_listBar->Add(button, 0, wxALL, 0);
  Layout();
}
