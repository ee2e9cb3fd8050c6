#pragma once
// The page area of the server views: shows one page at a time when a caption of the
// navigation bar is clicked. A caption's fold-panel item carries a CServerPageData.
#include <map>

#include <wx/clntdata.h>
#include <wx/panel.h>

class FBCaptionBarEvent;
class IServerPageHandler;
class wxBoxSizer;

class CServerPageData : public wxClientData {
 public:
  CServerPageData(const wxString& caption, int pageId) : m_caption(caption), m_pageId(pageId) {}
  const wxString& GetCaption() const { return m_caption; }
  int GetPageId() const { return m_pageId; }

 private:
  wxString m_caption;
  int m_pageId;
};

class CServerPageSwitcher : public wxPanel {
 public:
  static constexpr int kNoPage = 8;

  CServerPageSwitcher(wxWindow* parent, wxWindowID id = wxID_ANY);

  // Registers a page (a child of the switcher, hidden until shown) and its handler; either
  // may be null.
  void SetPage(int pageId, wxWindow* page, IServerPageHandler* handler);
  int GetCurrentPage() const { return m_currentPage; }
  int GetPreviousPage() const { return m_previousPage; }

  void OnCaptionBarClicked(FBCaptionBarEvent& event);

 private:
  wxBoxSizer* m_pageSizer;
  std::map<int, wxWindow*> m_pages;
  std::map<int, IServerPageHandler*> m_handlers;
  int m_previousPage = kNoPage;
  int m_currentPage = kNoPage;

  wxDECLARE_EVENT_TABLE();
};
