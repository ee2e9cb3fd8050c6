/*
 * Implements a paged window whose tabs are a painted list of pictures and titles. A click or arrow
 * key selects an entry in the list, which first asks by a vetoable event and then announces the
 * change; the book repeats both events under its own name and swaps the visible page. Entries and
 * pages share one index, so they must be added together. Repaints of the list are mostly noted in
 * a flag and done at idle time. The book also answers numeric queries about its tabs with counts,
 * rectangles and titles.
 */
#include "CustomControl/ListBook.h"

#include <algorithm>
#include <cstring>

#include <wx/dcbuffer.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>
#include <wx/wupdlock.h>

#include "platform/control_queries.h"
#include "platform/memory_probe.h"
#include "platform/text.h"
#include "custom_control/TabQueries.h"

wxDEFINE_EVENT(wxEVT_CLISTVIEW_SEL_CHANGING, CListViewEvent);
wxDEFINE_EVENT(wxEVT_CLISTVIEW_SEL_CHANGED, CListViewEvent);
wxDEFINE_EVENT(wxEVT_CLISTBOOK_PAGE_CHANGING, CListBookEvent);
wxDEFINE_EVENT(wxEVT_CLISTBOOK_PAGE_CHANGED, CListBookEvent);

wxIMPLEMENT_DYNAMIC_CLASS(CListViewEvent, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CListBookEvent, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(CListView, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(CListBook, wxPanel);

namespace {

// The image list of the first bitmap's size, made on first use.
wxImageList* EnsureImageList(wxImageList* list, const wxBitmap& first) {
  if (list) return list;
  // The first bitmap fixes the size for good. An invalid one gives a list of 0 by 0, to which
  // AddImage adds nothing.
  const wxSize size = first.IsOk() ? first.GetSize() : wxSize(0, 0);
  return new wxImageList(size.x, size.y, true, 1);
}

// Keeps image indexes equal to entry indexes: a missing bitmap takes a blank place.
void AddImage(wxImageList& list, const wxBitmap& bitmap) {
  const int width = list.GetSize().x;
  const int height = list.GetSize().y;
  if (width <= 0 || height <= 0) return;
  // A bitmap of another size counts as missing, since all pictures in a list share one size.
  if (bitmap.IsOk() && bitmap.GetSize() == list.GetSize()) {
    list.Add(bitmap);
    return;
  }
  wxImage blank(width, height);
  // A new image is all black, so a black mask makes every pixel transparent.
  blank.SetMaskColour(0, 0, 0);
  list.Add(wxBitmap(blank));
}

wxSize ImageSize(const wxImageList* list) { return list ? list->GetSize() : wxSize(0, 0); }

}  // namespace

// ---- CListView ----

wxBEGIN_EVENT_TABLE(CListView, wxWindow)
  EVT_PAINT(CListView::OnPaint)
  EVT_LEFT_DOWN(CListView::OnLeftDown)
  EVT_MOTION(CListView::OnMotion)
  EVT_IDLE(CListView::OnIdle)
  EVT_KEY_UP(CListView::OnKeyUp)
wxEND_EVENT_TABLE()

CListView::CListView(wxWindow* parent, wxWindowID id, long listStyle, const wxPoint& position, const wxSize& size,
                     long style, const wxString& name) {
  Create(parent, id, listStyle, position, size, style, name);
}

CListView::~CListView() {
  // The lists come from EnsureImageList and belong to this window.
  delete m_normalImages;
  delete m_selectedImages;
  delete m_hoveredImages;
}

bool CListView::Create(wxWindow* parent, wxWindowID id, long listStyle, const wxPoint& position, const wxSize& size,
                       long style, const wxString& name) {
  m_listStyle = listStyle;
  // Set before the window is created; wxAutoBufferedPaintDC in OnPaint requires this style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (!wxPanel::Create(parent, id, position, size, style | wxBORDER_NONE, name)) return false;
  // OnIdle does the pending repaints, so the list must get idle events even when the application
  // restricts them.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  wxPanel::SetBackgroundColour(m_background);
  return true;
}

// Adds the entry and one picture to each of the three lists, keeping their indexes in step. The
// minimum size is left alone; CListBook::AddPage updates it afterwards.
void CListView::AddItem(const wxString& title, const wxBitmap& normal, const wxBitmap& selected,
                        const wxBitmap& hovered) {
  m_normalImages = EnsureImageList(m_normalImages, normal);
  m_selectedImages = EnsureImageList(m_selectedImages, selected);
  m_hoveredImages = EnsureImageList(m_hoveredImages, hovered);
  // A UTF-16 copy is kept with the entry because CListBook::AnswerItem hands it out. A title that
  // fails to convert gets an empty one.
  const std::u16string title16 = plat::utf8ToUtf16(title.utf8_string()).value_or(std::u16string());
  m_entries.push_back({title, title16, true});
  AddImage(*m_normalImages, normal);
  AddImage(*m_selectedImages, selected);
  AddImage(*m_hoveredImages, hovered);
}

bool CListView::IsItemVisible(int index) const {
  return index >= 0 && index < GetItemCount() && m_entries[static_cast<size_t>(index)].visible;
}

void CListView::SetItemVisible(int index, bool visible) {
  if (index < 0 || index >= GetItemCount()) return;
  // The selection stays where it is, even on an entry that is now hidden; CListBook::ShowPage
  // takes care of moving it.
  m_entries[static_cast<size_t>(index)].visible = visible;
  m_refreshPending = true;
}

// Hidden entries take no room. With entries 40 high and entry 1 hidden, entry 2 has one visible
// entry before it and starts at 40. A hidden entry gets the place of the next visible one, so
// callers must test visibility first.
wxRect CListView::GetItemRect(int index) const {
  int before = 0;
  for (int i = 0; i < index && i < GetItemCount(); ++i) before += m_entries[static_cast<size_t>(i)].visible ? 1 : 0;
  if (!IsVertical()) return {before * m_itemWidth, 0, m_itemWidth, m_itemHeight};
  // With text on the right, the entry spans the whole width, so a click on the title also hits it.
  const int width = (m_listStyle & kListTextRight) ? GetClientSize().x : m_itemWidth;
  return {0, before * m_itemHeight, width, m_itemHeight};
}

int CListView::HitTestItem(const wxPoint& point) const {
  for (int i = 0; i < GetItemCount(); ++i) {
    if (IsItemVisible(i) && GetItemRect(i).Contains(point)) return i;
  }
  return -1;
}

wxString CListView::GetItemText(int index) const {
  return index >= 0 && index < GetItemCount() ? m_entries[static_cast<size_t>(index)].title : wxString();
}

const std::u16string* CListView::GetItemText16(int index) const {
  // Points into the stored entry, so it must not outlive that entry; null for a bad index.
  return index >= 0 && index < GetItemCount() ? &m_entries[static_cast<size_t>(index)].title16 : nullptr;
}

// Fixes only the size across the list and leaves the length to the sizer. Items 48 wide with
// margins of 4 and 4, a widest title of 100, a gap of 8 and trailing space of 12 need 176.
void CListView::UpdateMinSize() {
  if (!IsVertical()) {
    SetMinSize(wxSize(-1, m_itemHeight + m_topMargin + m_bottomMargin));
    return;
  }
  int width = m_itemWidth + m_leftMargin + m_rightMargin;
  if (m_listStyle & kListTextRight) {
    int widest = 0;
    // Hidden entries count too, so showing one later needs no wider list.
    for (const Entry& entry : m_entries) widest = std::max(widest, GetTextExtent(entry.title).x);
    width += widest + m_imageTextGap + m_trailingTextSpace;
  }
  SetMinSize(wxSize(width, -1));
}

// Only stores the values; UpdateMinSize must follow for the layout to notice, as
// CListBook::SetListMargins does.
void CListView::SetMargins(int left, int top, int right, int bottom) {
  m_leftMargin = left;
  m_topMargin = top;
  m_rightMargin = right;
  m_bottomMargin = bottom;
}

void CListView::SetItemSize(int width, int height) {
  m_itemWidth = width;
  m_itemHeight = height;
}

bool CListView::SetBackgroundColour(const wxColour& colour) {
  m_background = colour;
  return wxPanel::SetBackgroundColour(colour);
}

bool CListView::SetForegroundColour(const wxColour& colour) {
  // DrawEntry reads this copy for entries that are neither selected nor hovered.
  m_text = colour;
  return wxPanel::SetForegroundColour(colour);
}

// Asks, stores, then announces. Choosing the current entry again does nothing, which also ends the
// loop with the book: the change event leads to CListBook::ChangeSelection, which calls back here
// with the same index.
void CListView::SetSelection(int index) {
  if (index < 0 || index >= GetItemCount() || index == m_selection) return;
  const int old = m_selection;
  if (!SendSelectionEvent(wxEVT_CLISTVIEW_SEL_CHANGING, index, old)) return;
  // Stored before the announcement, so that handlers and nested calls already see the new
  // selection.
  m_selection = index;
  m_refreshPending = true;
  SendSelectionEvent(wxEVT_CLISTVIEW_SEL_CHANGED, index, old);
}

// False when a handler vetoed the event.
bool CListView::SendSelectionEvent(wxEventType type, int selection, int oldSelection) {
  CListViewEvent event(type, GetId(), selection, oldSelection);
  event.SetEventObject(this);
  const bool processed = GetEventHandler()->ProcessEvent(event);
  // An event that nobody handles counts as consent.
  return !processed || event.IsAllowed();
}

void CListView::DrawEntry(wxDC& dc, int index) const {
  const wxRect r = GetItemRect(index);
  const wxString& title = m_entries[static_cast<size_t>(index)].title;
  const wxImageList* images = m_normalImages;
  wxColour textColour = m_text;
  if (index == m_selection || index == m_hover) {
    // An entry both selected and hovered is drawn as selected.
    images = index == m_selection ? m_selectedImages : m_hoveredImages;
    textColour = m_highlightText;
    // A selected entry always gets the filled background, a hovered one only if the style asks for
    // it.
    if (index == m_selection || (m_listStyle & kListHoverHighlight)) {
      dc.SetPen(wxPen(m_highlight));
      dc.SetBrush(wxBrush(m_highlight));
      dc.DrawRectangle(r);
    }
  }
  const wxSize text = dc.GetTextExtent(title);
  const wxSize image = ImageSize(images);
  // The default centres the picture in both directions; the two text styles below then move it.
  wxPoint at(r.x + (r.width - image.x) / 2 + m_leftMargin, r.y + (r.height - image.y) / 2);
  if (m_listStyle & kListTextRight)
    at = wxPoint(r.x + m_leftMargin, r.y + (r.height - image.y) / 2);
  else if (m_listStyle & kListTextBelow)
    at.y = r.y + (r.height - image.y - text.y) / 2;
  // The picture list can be shorter than the entries when its first bitmap was invalid. Draw is
  // not const in the toolkit, hence the cast.
  if (images && index < images->GetImageCount())
    const_cast<wxImageList*>(images)->Draw(index, dc, at.x, at.y, wxIMAGELIST_DRAW_TRANSPARENT);
  dc.SetTextForeground(textColour);
  if (m_listStyle & kListTextRight)
    dc.DrawText(title, r.x + m_imageTextGap + image.x, r.y + (r.height - text.y) / 2);
  else if (m_listStyle & kListTextBelow)
    dc.DrawText(title, r.x + (r.width - text.x) / 2, at.y + image.y);
}

void CListView::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxColour background = GetBackgroundColour();
  dc.SetPen(wxPen(background));
  dc.SetBrush(wxBrush(background));
  // The paint style turns off background erasing, so the whole area has to be filled here.
  dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
  dc.SetFont(GetFont());
  for (int i = 0; i < GetItemCount(); ++i) {
    if (IsItemVisible(i)) DrawEntry(dc, i);
  }
}

void CListView::OnLeftDown(wxMouseEvent& event) {
  if (!IsEnabled()) return;
  const int hit = HitTestItem(event.GetPosition());
  if (hit >= 0) SetSelection(hit);
}

void CListView::OnMotion(wxMouseEvent& event) {
  if (!IsEnabled()) return;
  const wxPoint at = event.GetPosition();
  // During a capture the pointer can be outside the window, where no entry counts as hovered.
  m_hover = wxRect(GetClientSize()).Contains(at) ? HitTestItem(at) : -1;
  m_refreshPending = true;
}

void CListView::OnIdle(wxIdleEvent& event) {
  // The pointer is polled because no handler here reports it leaving; this is how the hover mark
  // disappears then.
  const int hit = HitTestItem(ScreenToClient(wxGetMousePosition()));
  if (hit != m_hover) {
    m_hover = hit;
    if (IsShownOnScreen()) {
      const wxString tip = GetItemText(hit);
      if (GetToolTipText() != tip) SetToolTip(tip);
    }
    m_refreshPending = true;
  }
  if (m_refreshPending) {
    // Several changes since the last idle event end in this one repaint.
    Refresh();
    m_refreshPending = false;
  }
  event.Skip();
}

// Moves along the list's own direction and wraps round: with three entries, next from 2 gives 0
// and previous from 0 gives 2. With nothing selected, next picks the first entry and previous does
// nothing.
void CListView::OnKeyUp(wxKeyEvent& event) {
  const int count = GetItemCount();
  if (count == 0) return;
  const int key = event.GetKeyCode();
  const int next = IsVertical() ? WXK_DOWN : WXK_RIGHT;
  const int previous = IsVertical() ? WXK_UP : WXK_LEFT;
  if (key == next)
    SetSelection(m_selection < 0 || m_selection + 1 >= count ? 0 : m_selection + 1);
  else if (key == previous && m_selection >= 0)
    SetSelection(m_selection == 0 ? count - 1 : m_selection - 1);
}

// ---- CListBook ----

wxBEGIN_EVENT_TABLE(CListBook, wxWindow)
  EVT_CLISTVIEW_SEL_CHANGING(wxID_ANY, CListBook::OnListChanging)
  EVT_CLISTVIEW_SEL_CHANGED(wxID_ANY, CListBook::OnListChanged)
wxEND_EVENT_TABLE()

CListBook::CListBook(wxWindow* parent, wxWindowID id, long bookStyle, const wxPoint& position, const wxSize& size,
                     long style, const wxString& name) {
  Create(parent, id, bookStyle, position, size, style, name);
}

bool CListBook::Create(wxWindow* parent, wxWindowID id, long bookStyle, const wxPoint& position, const wxSize& size,
                       long style, const wxString& name) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (!wxPanel::Create(parent, id, position, size, style | wxBORDER_NONE, name)) return false;
  m_current = 0;
  SetLabel(name);
  // Needed before BuildSizers, which places it beside or above the list.
  m_pageSizer = new wxBoxSizer(wxVERTICAL);
  BuildSizers(bookStyle);
  return true;
}

// Translates the book's style into the list's. Within each group one flag wins: text on the right
// before text below before images only, and no hover before hover highlight.
long CListBook::ListStyleFor(long bookStyle, bool vertical) const {
  long style = vertical ? kListVertical : kListHorizontal;
  if (bookStyle & kListTextRight)
    style |= kListTextRight;
  else if (bookStyle & kListTextBelow)
    style |= kListTextBelow;
  else if (bookStyle & kListImagesOnly)
    style |= kListImagesOnly;
  if (bookStyle & kListNoHover)
    style |= kListNoHover;
  else if (bookStyle & kListHoverHighlight)
    style |= kListHoverHighlight;
  return style;
}

void CListBook::BuildSizers(long bookStyle) {
  struct Placement {
    long first;
    long second;
    int orientation;
  };
  // A vertical set-up, built last, replaces a horizontal one.
  for (const Placement& p : {Placement{kListBookLeft, kListBookRight, wxHORIZONTAL},
                             Placement{kListBookTop, kListBookBottom, wxVERTICAL}}) {
    if (!(bookStyle & (p.first | p.second))) continue;
    // If both sides of a pair are set, the first one decides.
    const bool listFirst = (bookStyle & p.first) != 0;
    if (m_mainSizer) {
      // SetSizer below deletes the old main sizer with all it contains, so the page sizer must be
      // taken out first to be used again.
      m_mainSizer->Detach(m_pageSizer);
      if (m_list) m_list->Destroy();
    }
    m_mainSizer = new wxBoxSizer(p.orientation);
    // A list beside the pages runs vertically, one above or below them horizontally.
    m_list = CreateListView(this, wxID_ANY, ListStyleFor(bookStyle, p.orientation == wxHORIZONTAL),
                            wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL, "CListView");
    if (!listFirst) m_mainSizer->Add(m_pageSizer, 1, wxEXPAND, 0);
    // Proportion 0 holds the list to its minimum size, and the pages take the rest.
    m_mainSizer->Add(m_list, 0, wxEXPAND, 0);
    if (listFirst) m_mainSizer->Add(m_pageSizer, 1, wxEXPAND, 0);
    SetSizer(m_mainSizer);
  }
}

CListView* CListBook::CreateListView(wxWindow* parent, wxWindowID id, long listStyle, const wxPoint& position,
                                     const wxSize& size, long style, const wxString& name) {
  return new CListView(parent, id, listStyle, position, size, style, name);
}

void CListBook::AddPage(wxWindow* page, const wxString& title, const wxBitmap& normal, const wxBitmap& selected,
                        const wxBitmap& hovered) {
  // A null page is stored as well, so that page and entry indexes stay equal.
  m_pages.push_back(page);
  if (m_list) {
    m_list->AddItem(title, normal, selected, hovered);
    m_list->UpdateMinSize();
  }
  // A page stays hidden until ChangeSelection shows it.
  if (page) page->Hide();
  if (m_mainSizer) m_mainSizer->Layout();
}

void CListBook::ChangeSelection(int index) {
  if (!m_list) return;
  if (index < 0) {
    m_current = 0;
    if (!m_pages.empty() && m_pages.front()) m_pages.front()->Hide();
    return;
  }
  // Catches indexes past the end as well as hidden entries; the shown page stays.
  if (!m_list->IsItemVisible(index)) {
    m_list->MarkRefresh();
    return;
  }
  // Holds back painting until return, so that the swap does not flicker.
  wxWindowUpdateLocker freeze(this);
  // For a new index this sends the list's events, and OnListChanged calls back into this method.
  // The inner call does the swap, and the outer one then repeats it with the same page, ending in
  // the same state.
  m_list->SetSelection(index);
  if (index >= GetPageCount() || static_cast<size_t>(index) >= m_pages.size()) return;
  wxWindow* const old = GetPage(m_current);
  m_current = index;
  if (old) old->Hide();
  // False detaches the old page without destroying it, as it may be shown again.
  m_pageSizer->Clear(false);
  wxWindow* const page = m_pages[static_cast<size_t>(index)];
  if (!page) return;
  m_pageSizer->Add(page, 1, wxEXPAND);
  page->Show();
  m_pageSizer->Layout();
}

// Does nothing if the entry already has the wanted state. Only a change to the current page moves
// the selection: hiding page 0 of three while it is current selects page 1.
void CListBook::ShowPage(int index, bool show) {
  if (!m_list || m_list->IsItemVisible(index) == show || index < 0 || index >= GetPageCount()) return;
  wxWindowUpdateLocker freeze(this);
  m_list->SetItemVisible(index, show);
  if (index != m_current) return;
  // Stays at -1 when no entry is visible, which ChangeSelection treats as no selection.
  int firstVisible = -1;
  for (int i = 0; i < GetPageCount() && firstVisible < 0; ++i) {
    if (m_list->IsItemVisible(i)) firstVisible = i;
  }
  ChangeSelection(firstVisible);
}

// The list is what is counted, so a book made without a position flag has no list and reports 0.
// Callers that check an index against this count may then use m_list without a null test.
int CListBook::GetPageCount() const { return m_list ? m_list->GetItemCount() : 0; }

bool CListBook::GetItemRect(int index, wxRect& rect) const {
  if (m_list) rect = m_list->GetItemRect(index);
  return true;
}

wxString CListBook::GetPageText(int index) const { return m_list ? m_list->GetItemText(index) : wxString(); }

wxWindow* CListBook::GetPage(int index) const {
  // Null can mean a bad index or a page that was added as null.
  return index >= 0 && static_cast<size_t>(index) < m_pages.size() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

void CListBook::SetListMargins(int left, int top, int right, int bottom) {
  if (!m_list) return;
  m_list->SetMargins(left, top, right, bottom);
  m_list->UpdateMinSize();
}

void CListBook::SetListItemSize(int width, int height) {
  if (!m_list) return;
  m_list->SetItemSize(width, height);
  m_list->UpdateMinSize();
  // The new minimum size shifts the border between list and pages, so the book is laid out again.
  Layout();
}

void CListBook::SetListFont(const wxFont& font) {
  if (m_list) m_list->SetFont(font);
}

void CListBook::SetListBackgroundColour(const wxColour& colour) {
  if (m_list) m_list->SetBackgroundColour(colour);
}

void CListBook::SetListForegroundColour(const wxColour& colour) {
  if (m_list) m_list->SetForegroundColour(colour);
}

void CListBook::SetListHighlightColour(const wxColour& colour) {
  if (m_list) m_list->SetHighlightColour(colour);
}

void CListBook::SetListHighlightTextColour(const wxColour& colour) {
  if (m_list) m_list->SetHighlightTextColour(colour);
}

// False when a handler vetoed the notification.
bool CListBook::Notify(wxEventType type, const CListViewEvent& cause) {
  // Passes on the same two indexes, but with the book as sender.
  CListBookEvent notice(type, GetId(), cause.GetSelection(), cause.GetOldSelection());
  notice.SetEventObject(this);
  return !GetEventHandler()->ProcessEvent(notice) || notice.IsAllowed();
}

void CListBook::OnListChanging(CListViewEvent& event) {
  // Such events travel up through parents, so one from a list inside a page can arrive here; it is
  // passed on untouched.
  if (event.GetEventObject() != m_list) {
    event.Skip();
    return;
  }
  // The veto goes back to CListView::SetSelection, which then keeps the old entry.
  if (!Notify(wxEVT_CLISTBOOK_PAGE_CHANGING, event)) event.Veto();
}

void CListBook::OnListChanged(CListViewEvent& event) {
  if (event.GetEventObject() != m_list) {
    event.Skip();
    return;
  }
  // Sent before the swap, so a handler still finds the old page current.
  Notify(wxEVT_CLISTBOOK_PAGE_CHANGED, event);
  if (event.GetSelection() != m_current) ChangeSelection(event.GetSelection());
}

AutomationReply CListBook::MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case tab_queries::kGetItemCount:
    case tab_queries::kGetRowCount:
      return {GetPageCount(), true};
    case tab_queries::kGetCurSel:
      return {m_current, true};
    case tab_queries::kGetItemRect:
      return AnswerItemRect(wParam, lParam);
    case tab_queries::kGetItem:
      return AnswerItem(wParam, lParam);
    default:
      // Other messages go to the base class.
      return AUTLTabCtrlT<CListBook, wxPanel>::MSWWindowProc(message, wParam, lParam);
  }
}

AutomationReply CListBook::AnswerItemRect(std::uintptr_t index, std::intptr_t lParam) const {
  void* const target = reinterpret_cast<void*>(lParam);
  // The index is unsigned, so a negative one becomes huge and fails the test. The target address
  // comes from the caller and is checked before the write; an empty reply means that nothing was
  // written.
  if (index >= static_cast<std::uintptr_t>(GetPageCount()) ||
      !plat::isRangeWritable(target, sizeof(plat::QueryRect)))
    return {};
  const wxRect r = m_list->GetItemRect(static_cast<int>(index));
  // The answer holds corners and not sizes: an entry at 0, 40 that is 48 wide and 40 high becomes
  // 0, 40, 48, 80.
  const plat::QueryRect answer{r.x, r.y, r.x + r.width, r.y + r.height};
  std::memcpy(target, &answer, sizeof answer);
  return {1, true};
}

AutomationReply CListBook::AnswerItem(std::uintptr_t index, std::intptr_t lParam) const {
  // Without this test a bad index would make GetItemText16 return null, which is dereferenced
  // below.
  if (index >= static_cast<std::uintptr_t>(GetPageCount())) return {};
  // The caller reads the entry's own copy of a long title, valid while the entry lives.
  return tab_queries::AnswerItem(lParam, *m_list->GetItemText16(static_cast<int>(index)), 0);
}
