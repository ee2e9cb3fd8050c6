/*
 * Splits a tabbed container into a strip that tracks selection and hover and a book that holds the
 * pages. A change in the strip is announced by a CListViewEvent; as a notify event it is a command
 * event, so it travels up from the strip to the book, whose handlers answer it and announce the
 * change again as a CListBookEvent for the book's own parents. Entries and pages are addressed by
 * the same zero-based index. Default-constructed controls need Create before use. The book also
 * answers window messages, so that automation clients can query it like a tab control.
 */
#pragma once
// A page container that shows one page beside an owner-drawn strip of entries (title and
// three images each); the strip's selection switches the page, with vetoable notifications.
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include "custom_control/Automation.h"

class wxBoxSizer;
class wxImageList;

// Selection and old selection: what the list's and the book's notifications carry.
class CListSelectionEvent : public wxNotifyEvent {
 public:
  // A notify event starts out allowed; a handler of a changing event calls Veto to refuse the
  // switch.
  CListSelectionEvent(wxEventType type, int id, int selection, int oldSelection)
      : wxNotifyEvent(type, id), m_selection(selection), m_oldSelection(oldSelection) {}
  int GetSelection() const { return m_selection; }
  int GetOldSelection() const { return m_oldSelection; }

 private:
  int m_selection;
  int m_oldSelection;
};

class CListViewEvent : public CListSelectionEvent {
 public:
  // Every parameter has a default because the dynamic class macro below needs a constructor that
  // can be called without arguments.
  explicit CListViewEvent(wxEventType type = wxEVT_NULL, int id = -1, int selection = -1, int oldSelection = -1)
      : CListSelectionEvent(type, id, selection, oldSelection) {}
  // The toolkit copies a queued event through Clone. Each concrete event class returns its own
  // type, since a copy of the base type would not fit the handler signatures below.
  wxEvent* Clone() const override { return new CListViewEvent(*this); }

  wxDECLARE_DYNAMIC_CLASS(CListViewEvent);
};

class CListBookEvent : public CListSelectionEvent {
 public:
  explicit CListBookEvent(wxEventType type = wxEVT_NULL, int id = -1, int selection = -1, int oldSelection = -1)
      : CListSelectionEvent(type, id, selection, oldSelection) {}
  wxEvent* Clone() const override { return new CListBookEvent(*this); }

  wxDECLARE_DYNAMIC_CLASS(CListBookEvent);
};

// The changing events come before the switch and can be vetoed; the changed events report it
// afterwards. The strip and the book have separate types, so a handler for one is not called for
// the other even though both travel up the same parents.
wxDECLARE_EVENT(wxEVT_CLISTVIEW_SEL_CHANGING, CListViewEvent);
wxDECLARE_EVENT(wxEVT_CLISTVIEW_SEL_CHANGED, CListViewEvent);
wxDECLARE_EVENT(wxEVT_CLISTBOOK_PAGE_CHANGING, CListBookEvent);
wxDECLARE_EVENT(wxEVT_CLISTBOOK_PAGE_CHANGED, CListBookEvent);

using CListViewEventFunction = void (wxEvtHandler::*)(CListViewEvent&);
using CListBookEventFunction = void (wxEvtHandler::*)(CListBookEvent&);
// The cast makes the compiler reject a handler whose parameter is not the matching event class.
#define CListViewEventHandler(func) wxEVENT_HANDLER_CAST(CListViewEventFunction, func)
#define CListBookEventHandler(func) wxEVENT_HANDLER_CAST(CListBookEventFunction, func)
#define EVT_CLISTVIEW_SEL_CHANGING(id, func) \
  wx__DECLARE_EVT1(wxEVT_CLISTVIEW_SEL_CHANGING, id, CListViewEventHandler(func))
#define EVT_CLISTVIEW_SEL_CHANGED(id, func) \
  wx__DECLARE_EVT1(wxEVT_CLISTVIEW_SEL_CHANGED, id, CListViewEventHandler(func))
#define EVT_CLISTBOOK_PAGE_CHANGING(id, func) \
  wx__DECLARE_EVT1(wxEVT_CLISTBOOK_PAGE_CHANGING, id, CListBookEventHandler(func))
#define EVT_CLISTBOOK_PAGE_CHANGED(id, func) \
  wx__DECLARE_EVT1(wxEVT_CLISTBOOK_PAGE_CHANGED, id, CListBookEventHandler(func))

// Book style bits (the list's position and how its entries look).
enum : long {
  // Book and list bits share one number space without overlapping: 0x10 and 0x20 are left free
  // here for the direction, so kListVertical | kListTextRight is 0x410 and both parts can still be
  // tested separately.
  kListBookLeft = 0x1,
  kListBookRight = 0x2,
  kListBookTop = 0x4,
  kListBookBottom = 0x8,
  kListImagesOnly = 0x100,
  kListTextBelow = 0x200,
  kListTextRight = 0x400,
  kListNoHover = 0x1000,
  kListHoverHighlight = 0x2000,
};
// List style bits beside those: the entries' direction.
enum : long { kListVertical = 0x10, kListHorizontal = 0x20 };

class CListView : public wxPanel {
 public:
  // For two-step creation, also by class name through the toolkit's class information: construct
  // first, then call Create. Until then the image lists are null and there are no entries.
  CListView() = default;
  CListView(wxWindow* parent, wxWindowID id, long listStyle, const wxPoint& position = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE | wxTAB_TRAVERSAL,
            const wxString& name = "CListView");
  ~CListView() override;
  bool Create(wxWindow* parent, wxWindowID id, long listStyle, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE | wxTAB_TRAVERSAL,
              const wxString& name = "CListView");

  void AddItem(const wxString& title, const wxBitmap& normal, const wxBitmap& selected, const wxBitmap& hovered);
  void SetSelection(int index);
  int GetSelection() const { return m_selection; }
  // Counts hidden entries too: with three entries of which one is hidden the result is 3, so a
  // loop over the visible ones must also ask IsItemVisible.
  int GetItemCount() const { return static_cast<int>(m_entries.size()); }
  bool IsItemVisible(int index) const;
  void SetItemVisible(int index, bool visible);
  wxRect GetItemRect(int index) const;
  int HitTestItem(const wxPoint& point) const;
  wxString GetItemText(int index) const;
  // The title as 16-bit text, kept with the entry; null out of range.
  const std::u16string* GetItemText16(int index) const;
  void UpdateMinSize();
  // Only sets the flag and paints nothing itself, so several changes in a row can share one
  // repaint.
  void MarkRefresh() { m_refreshPending = true; }

  void SetMargins(int left, int top, int right, int bottom);
  void SetItemSize(int width, int height);
  // Stores the colour without asking for a repaint; the strip shows it the next time it is
  // painted.
  void SetHighlightColour(const wxColour& colour) { m_highlight = colour; }
  void SetHighlightTextColour(const wxColour& colour) { m_highlightText = colour; }
  bool SetBackgroundColour(const wxColour& colour) override;
  bool SetForegroundColour(const wxColour& colour) override;
  int GetHoverIndex() const { return m_hover; }

 private:
  struct Entry {
    wxString title;
    // GetItemText16 hands out a pointer to this string, which is why it is stored and not built
    // for each call. Adding an entry can move the vector's storage, so such a pointer must not be
    // kept across AddItem.
    std::u16string title16;
    bool visible = true;
  };

  // Tests the vertical bit alone: a style with neither direction bit counts as horizontal, and one
  // with both counts as vertical.
  bool IsVertical() const { return (m_listStyle & kListVertical) != 0; }
  void DrawEntry(wxDC& dc, int index) const;
  bool SendSelectionEvent(wxEventType type, int selection, int oldSelection);
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnKeyUp(wxKeyEvent& event);

  int m_leftMargin = 10;
  int m_topMargin = 0;
  int m_rightMargin = 0;
  int m_bottomMargin = 0;
  int m_imageTextGap = 20;
  int m_trailingTextSpace = 20;
  wxImageList* m_normalImages = nullptr;
  wxImageList* m_selectedImages = nullptr;
  wxImageList* m_hoveredImages = nullptr;
  std::vector<Entry> m_entries;
  long m_listStyle = 0;
  // -1 means that no entry is selected, so check for it before using the value as an index.
  int m_selection = -1;
  wxColour m_background = *wxWHITE;
  wxColour m_text = *wxBLACK;
  wxColour m_highlight = *wxBLACK;
  wxColour m_highlightText = *wxBLACK;
  int m_itemWidth = 50;
  int m_itemHeight = 40;
  bool m_refreshPending = false;
  // Starts at 0, not at -1 like the selection, so GetHoverIndex returns 0 even while the list is
  // still empty.
  int m_hover = 0;

  wxDECLARE_DYNAMIC_CLASS(CListView);
  wxDECLARE_EVENT_TABLE();
};

// The template receives this class and its window base, which puts the automation layer between
// CListBook and wxPanel.
class CListBook : public AUTLTabCtrlT<CListBook, wxPanel> {
 public:
  CListBook() = default;
  CListBook(wxWindow* parent, wxWindowID id, long bookStyle, const wxPoint& position = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE | wxTAB_TRAVERSAL,
            const wxString& name = "CListBook");

  virtual bool Create(wxWindow* parent, wxWindowID id, long bookStyle, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE | wxTAB_TRAVERSAL,
                      const wxString& name = "CListBook");
  // A derived book can supply its own strip here. Such a class should be default-constructed and
  // then created: a virtual call made while CListBook's constructor runs does not reach the
  // derived override.
  virtual CListView* CreateListView(wxWindow* parent, wxWindowID id, long listStyle, const wxPoint& position,
                                    const wxSize& size, long style, const wxString& name);

  void AddPage(wxWindow* page, const wxString& title, const wxBitmap& normal, const wxBitmap& selected,
               const wxBitmap& hovered);
  void ChangeSelection(int index);
  void ShowPage(int index, bool show);
  int GetSelection() const { return m_current; }
  int GetPageCount() const;
  bool GetItemRect(int index, wxRect& rect) const;
  wxString GetPageText(int index) const;
  wxWindow* GetPage(int index) const;
  CListView* GetListView() const { return m_list; }

  void SetListMargins(int left, int top, int right, int bottom);
  void SetListItemSize(int width, int height);
  void SetListFont(const wxFont& font);
  void SetListBackgroundColour(const wxColour& colour);
  void SetListForegroundColour(const wxColour& colour);
  void SetListHighlightColour(const wxColour& colour);
  void SetListHighlightTextColour(const wxColour& colour);

  // The automation type query and the tab-control queries.
  AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  long ListStyleFor(long bookStyle, bool vertical) const;
  void BuildSizers(long bookStyle);
  // The index is unsigned as it comes from the message, so a sender's -1 arrives as the largest
  // value and an upper bound test covers both ends. It must be made before narrowing to int.
  AutomationReply AnswerItemRect(std::uintptr_t index, std::intptr_t lParam) const;
  AutomationReply AnswerItem(std::uintptr_t index, std::intptr_t lParam) const;
  // The cause supplies the selection and old selection; the type decides whether the book's
  // changing or changed event is sent.
  bool Notify(wxEventType type, const CListViewEvent& cause);
  void OnListChanging(CListViewEvent& event);
  void OnListChanged(CListViewEvent& event);

  // AddPage takes a page together with its title and images, so the order here must stay in step
  // with the strip's entries. Hiding a page must not remove it, or later indices would shift.
  std::vector<wxWindow*> m_pages;
  wxBoxSizer* m_mainSizer = nullptr;
  wxBoxSizer* m_pageSizer = nullptr;
  // Null until the book is created. As a child window it is destroyed by its parent, so the book
  // must not delete it.
  CListView* m_list = nullptr;
  // Starts at 0 even before the first page is added, while the strip's own selection starts at -1;
  // check GetPageCount before treating it as a page.
  int m_current = 0;

  wxDECLARE_DYNAMIC_CLASS(CListBook);
  wxDECLARE_EVENT_TABLE();
};
