/*
 * Swaps the page shown in one panel when a caption bar is clicked. SetPage registers a hidden
 * window and a handler under an id; a click carries that id in the user data of its fold panel
 * item. The handler then hides the old page, puts the new one into the sizer and activates the new
 * handler.
 */
#include "ServerInfo/ServerPageSwitcher.h"

#include <wx/sizer.h>

#include "CustomControl/CaptionBarEvent.h"
#include "CustomControl/FoldPanelItem.h"
#include "ServerInfo/ServerPageHandler.h"

wxBEGIN_EVENT_TABLE(CServerPageSwitcher, wxPanel)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_SELECTION_CHANGED, CServerPageSwitcher::OnCaptionBarClicked)
wxEND_EVENT_TABLE()

CServerPageSwitcher::CServerPageSwitcher(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id), m_pageSizer(new wxBoxSizer(wxVERTICAL)) {
  SetSizer(m_pageSizer);
}

void CServerPageSwitcher::SetPage(int pageId, wxWindow* page, IServerPageHandler* handler) {
  m_pages[pageId] = page;
  m_handlers[pageId] = handler;
  if (page) page->Hide();
}

void CServerPageSwitcher::OnCaptionBarClicked(FBCaptionBarEvent& event) {
  const auto* const item = static_cast<CFoldPanelItem*>(event.GetTag());
  if (!item) return;
  const auto* const data = dynamic_cast<const CServerPageData*>(item->GetUserData());
  if (!data) return;
  const int newId = data->GetPageId();
  if (newId == m_currentPage) return;
  // An id outside the pages changes nothing, so the next switch still hides the shown page.
  if (static_cast<unsigned>(newId) > 7u) return;
  // On the first switch the previous page is the new one itself: opening 3 gives previous 3, and
  // opening 5 after it gives previous 3, current 5.
  m_previousPage = m_previousPage == kNoPage ? newId : m_currentPage;
  m_currentPage = newId;

  const auto page = m_pages.find(newId);
  if (page != m_pages.end() && page->second) {
    if (const auto old = m_pages.find(m_previousPage); old != m_pages.end() && old->second) old->second->Hide();
    if (const auto old = m_handlers.find(m_previousPage); old != m_handlers.end() && old->second)
      old->second->Deactivate();
    Freeze();
    // False detaches the old page without destroying it, so m_pages can show it again.
    m_pageSizer->Clear(false);
    m_pageSizer->Add(page->second, 1, wxEXPAND, 0);
    page->second->Show();
    Layout();
    Thaw();
  }
  if (const auto handler = m_handlers.find(m_currentPage); handler != m_handlers.end() && handler->second)
    handler->second->Activate();
}
