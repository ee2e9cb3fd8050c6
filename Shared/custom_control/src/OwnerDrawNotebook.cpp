/*
 * Draws a notebook's tab row itself, with optional check boxes in the tabs, corner windows and a
 * spin button for rows that do not fit. Per-page data lives in parallel lists indexed like
 * m_pages, so inserting and removing must treat them together. Keys, clicks and the spin button go
 * through PerformAction to SetSelection, which asks for permission, lets SwitchTo scroll and swap
 * the pages, then reports the change. UpdateSpinBtn and CalcLastVisibleTab maintain the visible
 * range that painting, hit testing and automation answers share; changes to tabs or sizes must
 * lead back to them.
 */
#include "custom_control/OwnerDrawNotebook.h"

#include <algorithm>
#include <cstring>

#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/imaglist.h>

#include "custom_control/SpinButton.h"
#include "custom_control/PaintDC.h"
#include "custom_control/TabQueries.h"
#include "platform/control_queries.h"
#include "platform/memory_probe.h"
#include "platform/text.h"

wxDEFINE_EVENT(wxEVT_TAB_CHECKBOX_CLICKED, wxCommandEvent);

// The small spin button that scrolls the tab row; its position is the page to go to.
class _NotebookSpinBtn : public CSpinButton {
 public:
  static constexpr int kWidth = 40;
  static constexpr int kHeight = 20;

  explicit _NotebookSpinBtn(CNOwnerDrawNotebook* notebook)
      : CSpinButton(notebook, wxID_ANY, wxDefaultPosition, wxSize(kWidth, kHeight),
                    notebook->IsVertical() ? wxSP_VERTICAL : wxSP_HORIZONTAL, "wxSpinButton"),
        m_notebook(notebook) {}

 private:
  void OnSpin(wxSpinEvent& event);

  CNOwnerDrawNotebook* m_notebook;
  wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(_NotebookSpinBtn, CSpinButton)
  EVT_SPIN(wxID_ANY, _NotebookSpinBtn::OnSpin)
wxEND_EVENT_TABLE()

void _NotebookSpinBtn::OnSpin(wxSpinEvent& event) {
  // The position is used directly as a page index, which is why UpdateSpinBtn gives the spin
  // button the range 0 to count - 1; SwitchTo then scrolls that page's tab into view.
  m_notebook->PerformAction("gototab", event.GetPosition(), wxEmptyString);
  m_notebook->Refresh();
  m_notebook->Update();
}

namespace {

const wxColour kTabLineColour(129, 131, 140);
constexpr int kHitOnTab = 16;
constexpr char kInvalidPage[] = "invalid notebook page";

// Along a horizontal tab, the room its check box takes before the title: the box sits 4 px
// in, and the title starts 4 px after it.
int BoxRoom(int boxWidth, int padding, int leftWidth) { return std::max(0, 4 + boxWidth + 4 - padding - leftWidth); }

wxBitmap Turned(const wxBitmap& bitmap, bool rotate, bool mirrorHorizontally, bool mirrorVertically) {
  if (!bitmap.IsOk()) return bitmap;
  // Rotation comes first, then mirroring. A clockwise turn makes a 30 by 20 bitmap 20 by 30 and
  // brings its top edge to the right; mirroring that horizontally brings the edge to the left.
  wxImage image = bitmap.ConvertToImage();
  if (rotate) image = image.Rotate90(true);
  if (mirrorHorizontally) image = image.Mirror(true);
  if (mirrorVertically) image = image.Mirror(false);
  return wxBitmap(image);
}

template <class T>
void EraseAt(wxVector<T>& items, size_t index) {
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class T>
void InsertAt(wxVector<T>& items, size_t index, const T& item) {
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), item);
}

std::u16string Utf16Of(const wxString& text) {
  // Text that cannot be converted becomes an empty string, so the UTF-16 list still gets an entry
  // for the page.
  return plat::utf8ToUtf16(text.utf8_string()).value_or(std::u16string());
}

}  // namespace

wxBEGIN_EVENT_TABLE(CNOwnerDrawNotebook, wxNotebookBase)
  EVT_PAINT(CNOwnerDrawNotebook::OnPaint)
  EVT_ERASE_BACKGROUND(CNOwnerDrawNotebook::OnEraseBackground)
  EVT_SET_FOCUS(CNOwnerDrawNotebook::OnFocus)
  EVT_KILL_FOCUS(CNOwnerDrawNotebook::OnFocus)
  EVT_ACTIVATE(CNOwnerDrawNotebook::OnActivate)
  EVT_KEY_DOWN(CNOwnerDrawNotebook::OnKeyDown)
  EVT_MOUSE_EVENTS(CNOwnerDrawNotebook::OnMouse)
wxEND_EVENT_TABLE()

void CNOwnerDrawNotebook::Init() {
  m_selection = wxNOT_FOUND;
  m_firstVisible = m_lastVisible = m_lastFullyVisible = 0;
  m_offset = m_tabHeight = m_maxTabWidth = 0;
  m_spin = nullptr;
  m_stripBitmap = wxNullBitmap;
  m_stripMode = m_turnBitmaps = m_turnStrip = false;
  m_spinAllowed = true;
  m_eventTarget = nullptr;
}

CNOwnerDrawNotebook::~CNOwnerDrawNotebook() = default;

bool CNOwnerDrawNotebook::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style, const wxString& name) {
  // The parent receives the check box notices sent by OnTabCheckBox.
  m_eventTarget = parent;
  if ((style & wxBK_ALIGN_MASK) == 0) style |= wxBK_TOP;
  if (!wxNotebookBase::Create(parent, id, position, size, style, name)) return false;
  SetLabel(name);
  // The indent is remembered before a spin button can widen it; UpdateSpinBtn computes the wide
  // indent from this value and later restores it.
  m_initialIndent = GetTabIndent();
  InitTabBitmaps();
  // This turns the bitmaps in place, so it has to follow InitTabBitmaps and run once: a second
  // call would turn them again.
  TurnBitmaps();
  m_padding = GetTabPadding();
  SetInitialSize(size);
  return true;
}

// Bitmaps drawn for top tabs are turned to the side the tabs are on.
void CNOwnerDrawNotebook::TurnBitmaps() {
  const Side side = TabSide();
  if (m_turnBitmaps && side != Side::Top) {
    // Both vertical sides use the clockwise turn, which puts the left end piece at the top of the
    // tab and the right one at the bottom, where DoDrawTab draws them.
    const bool rotate = side == Side::Right || side == Side::Left;
    const bool mirror = side == Side::Left;
    const bool flip = side == Side::Bottom;
    for (NotebookTabStyle* style : {&m_selectedStyle, &m_normalStyle})
      for (wxBitmap* bitmap : {&style->left, &style->middle, &style->right})
        *bitmap = Turned(*bitmap, rotate, mirror, flip);
  }
  if (m_turnStrip && side != Side::Top)
    m_stripBitmap = Turned(m_stripBitmap, side == Side::Right, side == Side::Left, side == Side::Bottom);
}

CNOwnerDrawNotebook::Side CNOwnerDrawNotebook::TabSide() const {
  const long style = GetWindowStyleFlag();
  if (style & wxBK_BOTTOM) return Side::Bottom;
  if (style & wxBK_RIGHT) return Side::Right;
  if (style & wxBK_LEFT) return Side::Left;
  return Side::Top;
}

bool CNOwnerDrawNotebook::IsVertical() const {
  const Side side = TabSide();
  return side == Side::Left || side == Side::Right;
}

bool CNOwnerDrawNotebook::IsFixedWidth() const { return HasFlag(wxNB_FIXEDWIDTH); }

int CNOwnerDrawNotebook::TabLength(size_t page) const {
  // Length is measured along the strip: the width of a horizontal tab, the height of a vertical
  // one. With fixed width all pages share one value.
  return IsFixedWidth() ? m_maxTabWidth : m_tabWidths[page];
}

wxSize CNOwnerDrawNotebook::TabSize(size_t page) const {
  const int length = TabLength(page);
  return IsVertical() ? wxSize(m_tabHeight, length) : wxSize(length, m_tabHeight);
}

int CNOwnerDrawNotebook::LengthBefore(size_t page) const {
  // For tabs of length 80, 100 and 60, page 2 starts at 180. ScrollTo uses the same sum for
  // m_offset.
  int length = 0;
  for (size_t i = 0; i < page; ++i) length += TabLength(i);
  return length;
}

// The strip's extent across the pages: its height for horizontal tabs, its width otherwise.
wxSize CNOwnerDrawNotebook::StripSize() const {
  const wxRect strip = GetAllTabsRect();
  return IsVertical() ? wxSize(strip.width, 0) : wxSize(0, strip.height);
}

// ---- Pages

bool CNOwnerDrawNotebook::InsertPage(size_t index, wxWindow* page, const wxString& title, bool select, int image) {
  // Pages added through this shorter form get a check box and no corner window.
  return InsertPage(index, page, title, select, image, nullptr, true);
}

bool CNOwnerDrawNotebook::InsertPage(size_t index, wxWindow* page, const wxString& title, bool select, int image,
                                     wxWindow* cornerWindow, bool withCheckBox) {
  // An index equal to the page count is valid and appends the page.
  wxCHECK_MSG(index <= GetPageCount(), false, "invalid notebook page in InsertPage()");
  // The page goes in first because GetPageCount counts m_pages: CalcTabSize checks the index
  // against that count, and the check box list is filled up from it.
  InsertAt(m_pages, index, page);
  InsertAt(m_cornerWindows, index, cornerWindow);
  wxString label;
  InsertAt(m_accels, index, FindAccelIndex(title, label));
  m_titles.Insert(label, index);
  InsertAt(m_titles16, index, Utf16Of(label));
  InsertAt(m_images, index, image);
  // Every page has an entry once one page has a box; a page added without one keeps null.
  if (withCheckBox || !m_tabCheckBoxes.empty()) {
    // One is subtracted because the new page is already counted. If two pages without boxes are
    // followed by one with a box, two null entries are made here and the insertion below adds the
    // third.
    if (m_tabCheckBoxes.empty()) m_tabCheckBoxes.assign(GetPageCount() - 1, nullptr);
    wxCheckBox* box = nullptr;
    if (withCheckBox) {
      box = new wxCheckBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
      box->Bind(wxEVT_CHECKBOX, &CNOwnerDrawNotebook::OnTabCheckBox, this, box->GetId());
    }
    InsertAt(m_tabCheckBoxes, index, box);
  }
  // The size is taken only after the title, image and check box are in their lists, since
  // CalcTabSize reads all three.
  const wxSize size = CalcTabSize(index);
  const int breadth = IsVertical() ? size.x : size.y;
  const int length = IsVertical() ? size.y : size.x;
  m_tabHeight = std::max(m_tabHeight, breadth);
  if (IsFixedWidth()) m_maxTabWidth = std::max(m_maxTabWidth, length);
  InsertAt(m_tabWidths, index, length);
  UpdateSpinBtn();
  DoInvalidateBestSize();
  // The first page goes through SetSelection whatever the select argument says.
  if (GetPageCount() == 1) {
    Relayout();
    Refresh();
    SetSelection(index);
    return true;
  }
  // A page inserted at or before the selected one pushes it up by one: with page 2 selected, an
  // insertion at 1 makes the selection 3, the same window. This has to precede SetSelection, which
  // uses the old index to hide that window.
  if (m_selection != wxNOT_FOUND && index <= static_cast<size_t>(m_selection)) ++m_selection;
  RefreshStrip();
  if (select) {
    SetSelection(index);
  } else {
    page->Hide();
    if (cornerWindow) cornerWindow->Hide();
  }
  return true;
}

wxWindow* CNOwnerDrawNotebook::DoRemovePage(size_t index) {
  wxCHECK_MSG(index < GetPageCount(), nullptr, kInvalidPage);
  // The page window is handed back to the caller and not destroyed here, while its tab's check
  // box, which the notebook created, is deleted below.
  wxWindow* const page = m_pages[index];
  EraseAt(m_pages, index);
  m_titles.RemoveAt(index);
  EraseAt(m_titles16, index);
  EraseAt(m_accels, index);
  EraseAt(m_tabWidths, index);
  EraseAt(m_images, index);
  EraseAt(m_cornerWindows, index);
  if (!m_tabCheckBoxes.empty()) {
    delete m_tabCheckBoxes[index];
    EraseAt(m_tabCheckBoxes, index);
  }
  UpdateSpinBtn();
  const size_t count = GetPageCount();
  if (count == 0) {
    m_selection = wxNOT_FOUND;
    Refresh();
    return page;
  }
  if (m_selection == static_cast<int>(index)) {
    // The index is cleared first because it may now name another page or none; otherwise
    // SetSelection could return early or SwitchTo hide the wrong page. Of three pages, removing
    // the selected page 2 selects page 1, and removing the selected page 0 selects the one that
    // moved into its place.
    m_selection = wxNOT_FOUND;
    SetSelection(std::min(index, count - 1));
  } else if (m_selection > static_cast<int>(index)) {
    // Pages behind the removed one have moved down by one, so the index follows the selected
    // window without any event.
    --m_selection;
  }
  Relayout();
  return page;
}

bool CNOwnerDrawNotebook::DeleteAllPages() {
  // The base class destroys the pages and empties m_pages; the notebook's own lists are emptied
  // afterwards so that they match it again.
  if (!wxNotebookBase::DeleteAllPages()) return false;
  m_titles.Clear();
  m_titles16.clear();
  m_images.clear();
  m_accels.clear();
  m_tabWidths.clear();
  for (wxCheckBox* box : m_tabCheckBoxes) delete box;
  m_tabCheckBoxes.clear();
  m_cornerWindows.clear();
  m_selection = wxNOT_FOUND;
  // With no pages left this resets the visible range to zero and hides the spin button.
  UpdateSpinBtn();
  Refresh();
  return true;
}

bool CNOwnerDrawNotebook::HasTabCheckBox(size_t page) const {
  return !m_tabCheckBoxes.empty() && page < m_tabCheckBoxes.size() && m_tabCheckBoxes[page];
}

wxCheckBox* CNOwnerDrawNotebook::GetTabCheckBox(size_t page) const {
  return HasTabCheckBox(page) ? m_tabCheckBoxes[page] : nullptr;
}

// ---- Selection

int CNOwnerDrawNotebook::SetSelection(size_t page) {
  wxCHECK_MSG(page < GetPageCount(), wxNOT_FOUND, kInvalidPage);
  if (static_cast<int>(page) == m_selection) return m_selection;
  const int old = m_selection;
  // A veto leaves page, tabs and scrolling as they were and returns the current index. The changed
  // event below goes out only once the new page is in place.
  if (!SendPageEvent(wxEVT_NOTEBOOK_PAGE_CHANGING, static_cast<int>(page), old)) return m_selection;
  SwitchTo(page);
  SendPageEvent(wxEVT_NOTEBOOK_PAGE_CHANGED, static_cast<int>(page), old);
  return old;
}

int CNOwnerDrawNotebook::ChangeSelection(size_t page) {
  wxCHECK_MSG(page < GetPageCount(), wxNOT_FOUND, kInvalidPage);
  if (static_cast<int>(page) == m_selection) return m_selection;
  // Here the page is switched without either event, so handlers can neither veto the change nor
  // hear of it.
  return SwitchTo(page);
}

// False when a handler vetoed the change.
bool CNOwnerDrawNotebook::SendPageEvent(wxEventType type, int selection, int oldSelection) {
  wxBookCtrlEvent event(type, GetId(), selection, oldSelection);
  event.SetEventObject(this);
  // An event that no handler took counts as permission.
  return !GetEventHandler()->ProcessEvent(event) || event.IsAllowed();
}

// Hides the old page, brings the new one into view and shows it; the old selection.
int CNOwnerDrawNotebook::SwitchTo(size_t page) {
  const int old = m_selection;
  m_selection = static_cast<int>(page);
  if (old != wxNOT_FOUND) {
    // m_selection already names the new page, so the old tab has to be marked as selected
    // explicitly to have its wider area repainted.
    RefreshTab(static_cast<size_t>(old), true);
    m_pages[static_cast<size_t>(old)]->Hide();
    if (wxWindow* corner = m_cornerWindows[static_cast<size_t>(old)]) corner->Hide();
  }
  // Keeps the spin button in step with pages chosen by click, key or code, so its next arrow
  // starts from the page now shown.
  if (m_spin && m_spin->IsShown()) m_spin->SetValue(static_cast<int>(page));
  // If tabs 2 to 5 are fully visible, page 1 becomes the first tab, page 7 is scrolled in at the
  // far end, and page 4 needs only a repaint without scrolling.
  if (page < m_firstVisible)
    ScrollTo(page);
  else if (page > m_lastFullyVisible)
    ScrollLastTo(page);
  else
    RefreshTab(page, false);
  wxWindow* const window = m_pages[page];
  // The page gets its place and size before it is shown, since only the selected page is resized
  // by Relayout and a hidden one may hold an old size.
  MovePageArea(page);
  window->Show();
  window->SetFocus();
  if (wxWindow* corner = m_cornerWindows[page]) corner->Show();
  return old;
}

void CNOwnerDrawNotebook::MovePageArea(size_t page) {
  const wxRect area = GetPageRect();
  m_pages[page]->SetSize(area.x, area.y, area.width, area.height, wxSIZE_USE_EXISTING);
}

bool CNOwnerDrawNotebook::PerformAction(const wxString& action, int number, const wxString&) {
  if (action == "nexttab" || action == "prevtab") {
    // GetNextPage wraps round, so going forward from the last page leads to the first.
    const int next = GetNextPage(action == "nexttab");
    if (next != wxNOT_FOUND) SetSelection(static_cast<size_t>(next));
  } else if (action == "gototab") {
    // A negative number turns into a very large index here, which SetSelection rejects.
    SetSelection(static_cast<size_t>(number));
  }
  return true;
}

// ---- Titles and images

wxString CNOwnerDrawNotebook::GetPageText(size_t page) const {
  wxCHECK_MSG(page < GetPageCount(), wxString(), kInvalidPage);
  return m_titles[page];
}

bool CNOwnerDrawNotebook::SetPageText(size_t page, const wxString& title) {
  wxCHECK_MSG(page < GetPageCount(), false, kInvalidPage);
  // The stored title has no mnemonic marks, so setting "&File" over "File" passes this test and
  // the accelerator is updated.
  if (title == m_titles[page]) return true;
  wxString label;
  m_accels[page] = FindAccelIndex(title, label);
  m_titles[page] = label;
  m_titles16[page] = Utf16Of(label);
  // With fixed width the title has no influence on the tab's length, so a repaint of this tab is
  // enough.
  if (IsFixedWidth()) {
    RefreshTab(page, false);
    return true;
  }
  wxSize size = CalcTabSize(page);
  // From here x is the length along the strip and y its thickness: a vertical tab 20 wide and 70
  // high becomes 70 by 20.
  if (IsVertical()) size = wxSize(size.y, size.x);
  const bool taller = size.y > m_tabHeight;
  if (taller) m_tabHeight = size.y;
  m_tabWidths[page] = size.x;
  m_maxTabWidth = std::max(m_maxTabWidth, size.x);
  UpdateSpinBtn();
  // A thicker strip takes room from the page, so the page area must be set again; otherwise only
  // the strip changes.
  if (taller)
    Relayout();
  else
    RefreshStrip();
  return true;
}

int CNOwnerDrawNotebook::GetPageImage(size_t page) const {
  wxCHECK_MSG(page < GetPageCount(), wxNOT_FOUND, kInvalidPage);
  return m_images[page];
}

bool CNOwnerDrawNotebook::SetPageImage(size_t page, int image) {
  wxCHECK_MSG(page < GetPageCount(), false, kInvalidPage);
  wxCHECK_MSG(GetImageList() && image < GetImageList()->GetImageCount(), false,
              "invalid image index in SetPageImage()");
  if (m_images[page] == image) return true;
  const bool appears = m_images[page] == wxNOT_FOUND || image == wxNOT_FOUND;
  m_images[page] = image;
  if (appears)
    RefreshStrip();
  else
    RefreshTab(page, false);
  return true;
}

int CNOwnerDrawNotebook::FindAccelIndex(const wxString& title, wxString& label) {
  // "E&xit" gives the label "Exit" and index 1, and "A && B" gives "A & B" with no accelerator. A
  // single mark at the very end is dropped, and the first of several marks wins.
  label.clear();
  int accel = wxNOT_FOUND;
  const size_t length = title.length();
  for (size_t i = 0; i < length; ++i) {
    const wxUniChar ch = title[i];
    if (ch != '&') {
      label += ch;
      continue;
    }
    if (i + 1 == length) break;
    if (title[i + 1] == '&') {
      label += '&';
      ++i;
      continue;
    }
    if (accel == wxNOT_FOUND)
      accel = static_cast<int>(i);
    else
      wxFAIL_MSG("duplicate accel char in control label");
  }
  return accel;
}

// ---- Sizes

void CNOwnerDrawNotebook::SetPadding(const wxSize& padding) {
  if (padding == m_padding) return;
  m_padding = padding;
  Relayout();
}

void CNOwnerDrawNotebook::SetTabSize(const wxSize& size) {
  wxCHECK_RET(IsFixedWidth(), "SetTabSize() ignored");
  m_maxTabWidth = IsVertical() ? size.y : size.x;
  m_tabHeight = IsVertical() ? size.x : size.y;
}

void CNOwnerDrawNotebook::SetPageSize(const wxSize& size) { SetClientSize(size + StripSize()); }

wxSize CNOwnerDrawNotebook::CalcSizeFromPage(const wxSize& pageSize) const {
  return AdjustSize(pageSize + StripSize());
}

wxSize CNOwnerDrawNotebook::DoGetBestClientSize() const {
  // With no pages the strip has no size either, so an empty notebook asks for 100 by 100.
  if (GetPageCount() == 0) return wxSize(100, 100) + StripSize();
  wxSize best;
  for (const wxWindow* page : m_pages) {
    const wxSize size = page->GetSize();
    // Width and height are taken separately: pages of 300 by 100 and 200 by 250 give 300 by 250.
    best.x = std::max(best.x, size.x);
    best.y = std::max(best.y, size.y);
  }
  return best + StripSize();
}

wxSize CNOwnerDrawNotebook::DoGetBestSize() const { return ClientToWindowSize(DoGetBestClientSize()); }

void CNOwnerDrawNotebook::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  const wxSize before = GetClientSize();
  wxNotebookBase::DoSetSize(x, y, width, height, sizeFlags);
  // A move that leaves the client size alone needs no new layout of tabs and page.
  if (GetClientSize() != before) Relayout();
}

void CNOwnerDrawNotebook::DoMoveWindow(int x, int y, int width, int height) {
  wxNotebookBase::DoMoveWindow(x, y, width, height);
  if (m_spin) PositionSpinBtn();
}

wxSize CNOwnerDrawNotebook::CalcTabSize(size_t page) const {
  wxCHECK_MSG(page < GetPageCount(), wxSize(0, 0), kInvalidPage);
  int textWidth = 0;
  int textHeight = 0;
  GetTextExtent(m_titles[page], &textWidth, &textHeight);
  int imageWidth = 0;
  int imageHeight = 0;
  const bool hasImage = GetImageList() && m_images[page] != wxNOT_FOUND;
  if (hasImage) GetImageList()->GetSize(m_images[page], imageWidth, imageHeight);
  // The gap separates image and title, so an image without a title gets none.
  const int gap = hasImage && !m_titles[page].empty() ? m_normalStyle.gap : 0;
  const wxSize box = HasTabCheckBox(page) ? m_tabCheckBoxes[page]->GetSize() : wxSize(0, 0);
  // The selected style is measured for each tab, selected or not, so selecting a page does not
  // change its tab's length.
  const NotebookTabStyle& style = m_selectedStyle;
  if (!IsVertical()) {
    // With a box 16 wide, padding 6 and a left piece 5 wide, the extra room is 4 + 16 + 4 - 6 - 5
    // = 13. Padding and left piece that already cover the box make it 0.
    const int boxRoom = box.x ? BoxRoom(box.x, m_padding.x, style.left.GetWidth()) : 0;
    const int width = textWidth + (hasImage ? imageWidth + gap : 0) + boxRoom + style.left.GetWidth() +
                      style.right.GetWidth() + 2 * m_padding.x;
    // The thickness comes from the end bitmap, not from the text. For the length, text 50, image
    // 16 with gap 4, two ends of 5 and padding 6 on both sides add up to 92.
    return wxSize(width, style.left.GetHeight());
  }
  const int length = textHeight + (hasImage ? imageHeight + gap : 0) + box.y + style.left.GetHeight() +
                     style.right.GetHeight() + 2 * m_padding.y;
  return wxSize(style.left.GetWidth(), length);
}

// ---- Geometry

wxRect CNOwnerDrawNotebook::GetAllTabsRect() const {
  // Without pages there is no strip, and GetPagePart then gives out the whole client area.
  if (GetPageCount() == 0) return wxRect();
  const wxSize client = GetClientSize();
  const wxSize indent = GetTabIndent();
  if (!IsVertical()) {
    // Outside strip mode, an indent of 2 and tabs 22 high make a strip of 24; at the bottom of a
    // client area 300 high it starts at 276.
    const int height = m_stripMode ? m_stripBitmap.GetHeight() : indent.y + m_tabHeight;
    return wxRect(0, TabSide() == Side::Bottom ? client.y - height : 0, client.x, height);
  }
  const int width = m_tabHeight + indent.x;
  return wxRect(TabSide() == Side::Right ? client.x - width : 0, 0, width, client.y);
}

wxRect CNOwnerDrawNotebook::GetTabsPart() const {
  wxRect part = GetAllTabsRect();
  const wxSize indent = GetTabIndent();
  const Side side = TabSide();
  if (!IsVertical()) {
    // While the spin button is shown, indent.x includes its width, so the tabs start behind it at
    // the top of the notebook.
    part.x += indent.x;
    if (side == Side::Top && m_stripMode) {
      const int height = m_selectedStyle.middle.GetHeight();
      // Tabs are centred in the strip bitmap: a strip 30 high with tab bitmaps 22 high moves them
      // down by 4.
      part.y += (m_stripBitmap.GetHeight() - height) / 2;
      part.height = height;
    } else if (side == Side::Top) {
      part.y += indent.y;
    } else {
      // At the bottom the indent is taken from the outer edge, so the tabs still touch the page
      // above them.
      part.height -= indent.y;
    }
    return part;
  }
  part.y += indent.x;
  if (side == Side::Left) part.x += indent.y;
  part.width -= indent.y;
  return part;
}

wxRect CNOwnerDrawNotebook::GetPagePart() const {
  wxRect area = GetClientRect();
  if (GetPageCount() == 0) return area;
  const wxRect strip = GetAllTabsRect();
  if (!IsVertical()) {
    area.height -= strip.height;
    if (TabSide() == Side::Top) area.y += strip.height;
  } else {
    area.width -= strip.width;
    if (TabSide() == Side::Left) area.x += strip.width;
  }
  return area;
}

// Lower or narrower than its tab strip and border, the notebook leaves its page no room at all.
wxRect CNOwnerDrawNotebook::GetPageRect() const {
  wxRect area = GetPagePart();
  if (!HasFlag(wxBORDER_NONE)) {
    // The border rectangle holds four thicknesses: left and top in x and y, right and bottom in
    // width and height. With 2 on every side the page moves in by 4 and loses 8 in each direction.
    const wxRect border = GetBorderDimensions(wxBORDER_RAISED);
    area.x += border.x + 2;
    area.y += border.y + 2;
    area.width -= border.x + border.width + 4;
    area.height -= border.y + border.height + 4;
  }
  area.width = std::max(0, area.width);
  area.height = std::max(0, area.height);
  return area;
}

wxRect CNOwnerDrawNotebook::GetTabRect(size_t page) const {
  const wxRect part = GetTabsPart();
  // The position is counted from the start of the row, so tabs scrolled out get a place before the
  // strip. For lengths 80, 100 and 60 and an offset of 80, page 0 lies at -80 and page 2 at 100
  // from the tabs' origin.
  const int along = LengthBefore(page) - m_offset;
  const wxPoint origin = IsVertical() ? wxPoint(part.x, part.y + along) : wxPoint(part.x + along, part.y);
  return wxRect(origin, TabSize(page));
}

bool CNOwnerDrawNotebook::GetVisibleTabRect(size_t page, wxRect& rect) const {
  if (page < m_firstVisible || page >= m_lastVisible || page >= GetPageCount()) {
    rect = wxRect();
    return false;
  }
  // The first visible tab sits at the origin of the tabs' part, so only the tabs from there up to
  // this page are added up.
  wxPoint at = GetTabsPart().GetPosition();
  for (size_t i = m_firstVisible; i < page; ++i) {
    if (IsVertical())
      at.y += TabSize(i).y;
    else
      at.x += TabSize(i).x;
  }
  rect = wxRect(at, TabSize(page));
  return true;
}

void CNOwnerDrawNotebook::RefreshTab(size_t page, bool forceSelected) {
  wxCHECK_RET(page < GetPageCount(), kInvalidPage);
  wxRect rect = GetTabRect(page);
  if (static_cast<int>(page) == m_selection || forceSelected) {
    const wxSize indent = GetTabIndent();
    if (IsVertical())
      rect.Inflate(0, indent.y);
    else
      rect.Inflate(indent.x, 0);
  }
  RefreshRect(rect);
}

void CNOwnerDrawNotebook::RefreshStrip() { RefreshRect(GetAllTabsRect()); }

int CNOwnerDrawNotebook::HitTest(const wxPoint& point, long* flags) const {
  if (flags) *flags = wxBK_HITTEST_NOWHERE;
  if (!GetClientRect().Contains(point)) return wxNOT_FOUND;
  const wxRect part = GetTabsPart();
  // Points level with the page are rejected at once; what remains lies on the strip's side of the
  // tabs.
  switch (TabSide()) {
    case Side::Bottom:
      if (point.y < part.y) return wxNOT_FOUND;
      break;
    case Side::Right:
      if (point.x < part.x) return wxNOT_FOUND;
      break;
    case Side::Left:
      if (point.x > part.x + part.width - 1) return wxNOT_FOUND;
      break;
    case Side::Top:
      if (point.y > part.y + part.height - 1) return wxNOT_FOUND;
      break;
  }
  // m_lastVisible is exclusive and takes in a tab that is cut off at the end, so the visible piece
  // of that tab can be clicked too.
  for (size_t i = m_firstVisible; i < m_lastVisible && i < GetPageCount(); ++i) {
    wxRect tab;
    GetVisibleTabRect(i, tab);
    if (tab.Contains(point)) {
      if (flags) *flags = kHitOnTab;
      return static_cast<int>(i);
    }
  }
  return wxNOT_FOUND;
}

// ---- Scrolling the tab row

void CNOwnerDrawNotebook::CalcLastVisibleTab() {
  const wxSize client = GetClientSize();
  // OnPaint compares this width with the current one and calls UpdateSpinBtn when they differ.
  m_clientWidthSeen = client.x;
  const wxRect part = GetTabsPart();
  int x = part.x;
  int y = part.y;
  const size_t count = GetPageCount();
  size_t i = m_firstVisible;
  for (; i < count; ++i) {
    const wxSize size = TabSize(i);
    // Vertical tabs run down the client height.
    if (IsVertical() ? y + size.y - 1 > client.y : x + size.x - 1 > client.x) break;
    if (IsVertical())
      y += size.y;
    else
      x += size.x;
  }
  // In a width of 200 with no indent and four tabs of 80, tab 2 would end at 239, so the loop
  // stops at 2: tab 1 is the last full one and m_lastVisible becomes 3, which includes the cut
  // tab. A first tab that does not fit still counts as fully visible.
  m_lastFullyVisible = i == m_firstVisible ? m_firstVisible : i - 1;
  m_lastVisible = i == count ? count : i + 1;
}

void CNOwnerDrawNotebook::ScrollTo(size_t page) {
  wxCHECK_RET(page < GetPageCount(), kInvalidPage);
  m_firstVisible = page;
  // First tab and offset change together, so GetTabRect and GetVisibleTabRect agree on where a tab
  // lies.
  m_offset = LengthBefore(page);
  CalcLastVisibleTab();
  RefreshStrip();
}

void CNOwnerDrawNotebook::ScrollLastTo(size_t page) {
  wxCHECK_RET(page < GetPageCount(), kInvalidPage);
  const wxSize client = GetClientSize();
  int room = IsVertical() ? client.y : client.x;
  if (m_spin && m_spin->IsShown()) room -= IsVertical() ? m_spin->GetSize().y : m_spin->GetSize().x;
  int used = TabLength(page);
  size_t first = page;
  // Walks back from the page while tabs still fit. With room 200 and tabs of 80, page 3 brings in
  // tabs 2 and 1, reaching 240; that is too much, so the line after the loop steps forward again
  // and tab 2 becomes the first.
  while (first > 0 && room >= used) {
    --first;
    used += TabLength(first);
  }
  if (room < used && first < GetPageCount() - 1) ++first;
  ScrollTo(first);
  if (page >= m_lastVisible) wxFAIL_MSG("bug in ScrollLastTo");
}

void CNOwnerDrawNotebook::UpdateSpinBtn() {
  const size_t count = GetPageCount();
  if (count == 0) m_firstVisible = m_lastVisible = m_lastFullyVisible = 0;
  // Each round recalculates the visible range. As long as the last tab is fully visible and tabs
  // are scrolled out at the front, one of those is brought back, so room freed by a removal or a
  // wider window is used up.
  while (count > 0) {
    CalcLastVisibleTab();
    if (m_lastFullyVisible + 1 < count) {
      if (!m_spinAllowed) break;
      if (!m_spin) {
        m_spin = new _NotebookSpinBtn(this);
        m_spin->SetValue(m_selection);
      }
      PositionSpinBtn();
      m_spin->Show();
      // The tabs give way to the spin button: an initial indent of 3 and a button 40 wide make 43.
      // Fewer tabs may fit after that, hence the second calculation below.
      SetTabIndent(m_initialIndent.x + m_spin->GetSize().x, m_initialIndent.y);
      m_spin->SetRange(0, static_cast<int>(count) - 1);
      CalcLastVisibleTab();
      return;
    }
    if (m_firstVisible == 0) break;
    --m_firstVisible;
    // The offset shrinks by the tab just brought back, which keeps it equal to the length of the
    // tabs before the first visible one.
    m_offset -= TabLength(m_firstVisible);
  }
  // Reached when there are no pages, the whole row fits, or a spin button is not allowed; the tabs
  // then get the button's room back.
  if (m_spin && m_spin->IsShown()) {
    m_spin->Hide();
    SetTabIndent(m_initialIndent.x, m_initialIndent.y);
  }
}

void CNOwnerDrawNotebook::PositionSpinBtn() {
  // Callers make sure that m_spin exists before coming here.
  const wxSize size = m_spin->GetSize();
  const wxRect strip = GetAllTabsRect();
  switch (TabSide()) {
    case Side::Bottom:
      m_spin->Move(strip.x + strip.width - size.x - 1, strip.y);
      break;
    case Side::Right:
      m_spin->Move(strip.x, strip.y + strip.height - size.y - 1);
      break;
    case Side::Left:
      m_spin->Move(strip.x + strip.width - size.x - 1, strip.y + strip.height - size.y - 1);
      break;
    case Side::Top:
      // At the top the button stands at the near end, in the room that the widened indent leaves;
      // on the other sides it stands at the strip's far end.
      m_spin->Move(0, 1);
      break;
  }
}

void CNOwnerDrawNotebook::Relayout() {
  if (GetPageCount() == 0) {
    Refresh();
    return;
  }
  RefreshStrip();
  // This comes before the selected tab is scrolled into view, because it decides whether the spin
  // button is shown and which tabs are visible.
  UpdateSpinBtn();
  if (m_selection == wxNOT_FOUND) return;
  const auto selection = static_cast<size_t>(m_selection);
  MovePageArea(selection);
  if (m_spin && m_spin->IsShown()) {
    if (selection < m_firstVisible)
      ScrollTo(selection);
    else if (selection > m_lastFullyVisible)
      ScrollLastTo(selection);
  }
  const wxRect client = GetClientRect();
  for (wxWindow* corner : m_cornerWindows) {
    if (!corner) continue;
    const wxSize size = corner->GetSize();
    // Corner windows keep their size and go to the upper right: in a client area 400 wide, one
    // that is 60 wide starts at 339.
    corner->SetSize(client.x + client.width - size.x - 1, client.y, size.x, size.y);
  }
}

// ---- Input

void CNOwnerDrawNotebook::OnKeyDown(wxKeyEvent& event) {
  const size_t count = GetPageCount();
  wxString action;
  int number = 0;
  switch (event.GetKeyCode()) {
    case WXK_END:
      action = "gototab";
      number = static_cast<int>(count) - 1;
      break;
    case WXK_HOME:
      action = "gototab";
      break;
    case WXK_LEFT:
      // Arrow keys count only along the strip: left and right for horizontal tabs, up and down for
      // vertical ones.
      if (!IsVertical()) action = "prevtab";
      break;
    case WXK_UP:
      if (IsVertical()) action = "prevtab";
      break;
    case WXK_RIGHT:
      if (!IsVertical()) action = "nexttab";
      break;
    case WXK_DOWN:
      if (IsVertical()) action = "nexttab";
      break;
    default:
      break;
  }
  // The count matters for the End key, which has set the number to -1 when there are no pages.
  if (action.empty() || count == 0) return;
  PerformAction(action, number, wxEmptyString);
  Refresh();
  Update();
}

void CNOwnerDrawNotebook::OnMouse(wxMouseEvent& event) {
  if (event.GetEventType() != wxEVT_LEFT_DOWN) return;
  const int page = HitTest(event.GetPosition());
  if (page == wxNOT_FOUND) return;
  PerformAction("gototab", page, wxEmptyString);
  Refresh();
  Update();
}

void CNOwnerDrawNotebook::OnFocus(wxFocusEvent& event) {
  if (m_selection != wxNOT_FOUND) RefreshTab(static_cast<size_t>(m_selection), false);
  event.Skip();
}

void CNOwnerDrawNotebook::OnActivate(wxActivateEvent& event) {
  if (m_selection != wxNOT_FOUND) RefreshTab(static_cast<size_t>(m_selection), false);
  event.Skip();
}

// OnPaint fills the whole client area through a buffer, so erasing first would only add flicker.
void CNOwnerDrawNotebook::OnEraseBackground(wxEraseEvent&) {}

void CNOwnerDrawNotebook::OnTabCheckBox(wxCommandEvent& event) {
  auto* const box = wxDynamicCast(event.GetEventObject(), wxCheckBox);
  if (!box) return;
  // The box's centre: a toolkit box may be taller than the tab, so its corner can lie outside.
  const wxRect boxRect = box->GetRect();
  const int page = HitTest(boxRect.GetPosition() + boxRect.GetSize() / 2);
  if (page == wxNOT_FOUND) return;
  // Ticking a box also selects its page, while clearing it leaves the selection alone; the parent
  // is told in both cases.
  if (box->IsChecked()) SetSelection(static_cast<size_t>(page));
  if (!m_eventTarget) return;
  wxCommandEvent notice(wxEVT_TAB_CHECKBOX_CLICKED, 0);
  notice.SetInt(page);
  notice.SetEventObject(this);
  m_eventTarget->GetEventHandler()->ProcessEvent(notice);
}

// ---- Automation

AutomationReply CNOwnerDrawNotebook::MSWWindowProc(std::uint32_t message, std::uintptr_t wParam,
                                                   std::intptr_t lParam) {
  const size_t count = GetPageCount();
  switch (message) {
    case tab_queries::kGetItemCount:
      return {static_cast<std::intptr_t>(count), true};
    case tab_queries::kGetItemRect:
      return AnswerItemRect(wParam, lParam);
    case tab_queries::kGetCurSel:
      return {GetSelection(), true};
    case tab_queries::kGetRowCount:
      return {GetRowCount(), true};
    case tab_queries::kGetItem:
      // The index is unsigned, so a negative one sent by the caller arrives as a huge number and
      // is left unanswered as well.
      if (wParam >= count) return {};
      // The stored UTF-16 title is passed, not a temporary, because the caller may be given a
      // pointer to it.
      return tab_queries::AnswerItem(lParam, m_titles16[wParam], GetPageImage(wParam));
    default:
      return AUTLTabCtrlT<CNOwnerDrawNotebook, wxNotebookBase>::MSWWindowProc(message, wParam, lParam);
  }
}

AutomationReply CNOwnerDrawNotebook::AnswerItemRect(std::uintptr_t page, std::intptr_t lParam) const {
  void* const target = reinterpret_cast<void*>(lParam);
  // The caller's memory is probed for both reading and writing before the record is copied into
  // it.
  if (page >= GetPageCount() || !plat::isRangeReadable(target, sizeof(plat::QueryRect)) ||
      !plat::isRangeWritable(target, sizeof(plat::QueryRect)))
    return {};
  wxRect tab;
  // A tab outside the visible range yields an empty rectangle, and the query is still answered,
  // with zeros.
  GetVisibleTabRect(page, tab);
  // Right and bottom lie one past the tab: x 10 and width 80 give a right edge of 90.
  const plat::QueryRect answer{tab.x, tab.y, tab.x + tab.width, tab.y + tab.height};
  std::memcpy(target, &answer, sizeof answer);
  return {1, true};
}

// ---- Painting

void CNOwnerDrawNotebook::OnPaint(wxPaintEvent&) {
  wxBufferedPaintDC dc(this);
  // Brings the visible range up to date before drawing if the client width is not the one it was
  // calculated for.
  if (GetClientSize().x != m_clientWidthSeen) UpdateSpinBtn();
  const wxRect client = GetClientRect();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(GetBackgroundColour()));
  dc.DrawRectangle(client);
  dc.SetFont(GetFont());
  dc.SetTextForeground(GetForegroundColour());
  if (m_stripBitmap.IsOk()) {
    const wxSize strip = m_stripBitmap.GetSize();
    const wxRect all = GetAllTabsRect();
    switch (TabSide()) {
      case Side::Bottom:
        CUPaintDC::bitmapRepeat(&dc, m_stripBitmap,
                                wxRect(client.x, client.GetBottom() - strip.y - 1, client.width, strip.y), false, true);
        break;
      case Side::Right:
        CUPaintDC::bitmapRepeat(&dc, m_stripBitmap, wxRect(all.x, all.y, strip.x, client.height), false, false);
        break;
      case Side::Left:
        CUPaintDC::bitmapRepeat(&dc, m_stripBitmap, wxRect(client.x, client.y, strip.x, client.height), false,
                                false);
        break;
      case Side::Top:
        CUPaintDC::bitmapRepeat(&dc, m_stripBitmap, wxRect(client.x, client.y, client.width, strip.y), false, true);
        break;
    }
  }
  // The layers go from back to front: background, strip bitmap, page border, then tabs, so the
  // tabs lie over the border.
  DrawPageBorder(dc, GetPagePart());
  DrawTabs(dc);
}

void CNOwnerDrawNotebook::DrawTabs(wxDC& dc) {
  const wxRect client = GetClientRect();
  if (m_spin && m_spin->IsShown()) {
    wxRect clip = GetAllTabsRect();
    if (IsVertical()) {
      // Cuts the spin button's room off the end of a vertical strip, so that a partly visible last
      // tab is not drawn there.
      clip.height -= m_spin->GetSize().y;
      clip.width += 2;
    } else {
      clip.height += 2;
    }
    dc.SetClippingRegion(clip);
  }
  const size_t count = GetPageCount();
  // The boxes are real child windows that painting cannot cover, so those of tabs scrolled out of
  // view have to be hidden.
  for (size_t i = 0; i < m_tabCheckBoxes.size(); ++i)
    if (m_tabCheckBoxes[i] && (i < m_firstVisible || i >= m_lastVisible)) m_tabCheckBoxes[i]->Hide();
  dc.SetPen(wxPen(kTabLineColour, 1));
  const auto drawLines = [&](const wxRect& tab, size_t page, bool bottomLine) {
    dc.DrawLine(tab.x, tab.y, tab.x + tab.width - 1, tab.y);
    if (bottomLine) dc.DrawLine(tab.x, tab.GetBottom(), tab.x + tab.width, tab.GetBottom());
    // Behind the last visible tab the line runs on to the client's right edge, closing the empty
    // rest of the strip.
    if (page + 1 == m_lastVisible) dc.DrawLine(tab.x + tab.width, tab.GetBottom(), client.GetRight() + 1, tab.GetBottom());
  };
  wxRect selectedRect;
  bool selectedVisible = false;
  for (size_t i = m_firstVisible; i < m_lastVisible && i < count; ++i) {
    wxRect tab;
    GetVisibleTabRect(i, tab);
    if (HasTabCheckBox(i)) {
      wxCheckBox* const box = m_tabCheckBoxes[i];
      const wxSize size = box->GetSize();
      if (IsVertical())
        box->Move((tab.width - size.x) / 2, tab.y + 4);
      else
        box->Move(tab.x + 4, (tab.height - size.y) / 2);
      box->Show();
    }
    // The selected tab is held back and drawn after the others, so that it lies over their edges;
    // it also gets no bottom line of its own.
    if (static_cast<int>(i) == m_selection) {
      selectedRect = tab;
      selectedVisible = true;
      continue;
    }
    DoDrawTab(dc, tab, i);
    dc.SetPen(wxPen(kTabLineColour, 1));
    drawLines(tab, i, true);
  }
  if (selectedVisible) {
    DoDrawTab(dc, selectedRect, static_cast<size_t>(m_selection));
    dc.SetPen(wxPen(kTabLineColour, 1));
    drawLines(selectedRect, static_cast<size_t>(m_selection), false);
  }
  dc.DrawLine(client.x, client.y, client.x, client.y + client.height);
  dc.DestroyClippingRegion();
}

void CNOwnerDrawNotebook::DoDrawTab(wxDC& dc, const wxRect& rect, size_t page) {
  const bool selected = static_cast<int>(page) == m_selection;
  const NotebookTabStyle& style = selected ? m_selectedStyle : m_normalStyle;
  const bool vertical = IsVertical();
  if (style.left.IsOk()) {
    // The middle piece is laid over the whole tab first, and the end pieces are then drawn on top
    // of it.
    CUPaintDC::bitmapRepeat(&dc, style.middle, rect, false, !vertical);
    if (!vertical) {
      // Only page 0 shows the left end piece; later tabs begin with the middle piece and so join
      // the tab before them.
      dc.DrawBitmap(page == 0 ? style.left : style.middle, rect.x, rect.y, true);
      dc.DrawBitmap(style.right, rect.x + rect.width - style.right.GetWidth(), rect.y, true);
    } else {
      dc.DrawBitmap(style.left, rect.x, rect.y, false);
      dc.DrawBitmap(style.right, rect.x, rect.y + rect.height - style.right.GetHeight(), false);
    }
  }
  const int box = HasTabCheckBox(page) ? (vertical ? m_tabCheckBoxes[page]->GetSize().y
                                         : BoxRoom(m_tabCheckBoxes[page]->GetSize().x, m_padding.x,
                                                   m_selectedStyle.left.GetWidth()))
                                : 0;
  // The selected style's left piece is used for every tab, as in CalcTabSize, so the content does
  // not shift when the selection changes. With padding 6, a left piece of 5 and a box room of 13,
  // the content starts 24 into the tab.
  wxPoint content = vertical ? wxPoint(rect.x, rect.y + m_padding.y + box + m_selectedStyle.left.GetHeight())
                             : wxPoint(rect.x + m_padding.x + m_selectedStyle.left.GetWidth() + box, rect.y);
  wxImageList* const images = GetImageList();
  if (images && images->GetImageCount() > 0 && m_images[page] != wxNOT_FOUND) {
    int width = 0;
    int height = 0;
    // The first image's size stands for all, since the images in a list share one size.
    images->GetSize(0, width, height);
    if (!vertical) {
      const int y = rect.y + (rect.height - height) / 2;
      if (style.imageAlignment == wxRIGHT) {
        // A right-aligned image ends 2 px before the tab's edge and leaves the title's start
        // alone: in a tab 100 wide, an image 16 wide starts at 82.
        images->Draw(m_images[page], dc, rect.x + rect.width - width - 2, y, wxIMAGELIST_DRAW_TRANSPARENT);
      } else {
        images->Draw(m_images[page], dc, content.x, y, wxIMAGELIST_DRAW_TRANSPARENT);
        content.x += width + style.gap;
      }
    } else {
      images->Draw(m_images[page], dc, rect.x + (rect.width - width) / 2, content.y, wxIMAGELIST_DRAW_TRANSPARENT);
      content.y += height + style.gap;
    }
  }
  const wxString& title = m_titles[page];
  if (title.empty()) return;
  dc.SetFont(GetFont());
  dc.SetTextForeground(style.textColour);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  int textWidth = 0;
  int textHeight = 0;
  dc.GetTextExtent(title, &textWidth, &textHeight);
  if (!vertical) {
    // The text is centred by its height: 14 in a tab of 22 starts 4 below the tab's top.
    const wxRect area(content.x, rect.y + (rect.height - textHeight) / 2, textWidth, textHeight);
    dc.DrawLabel(title, area, m_stripMode ? wxALIGN_CENTER_VERTICAL : wxALIGN_LEFT | wxALIGN_TOP, m_accels[page]);
  } else {
    // At 270 degrees the text runs downward and its height extends to the left of x, so x is the
    // right edge of the centred band: for a tab 22 wide and text 14 high that is 22 - 4 - 1 = 17.
    const int x = rect.x + rect.width - (rect.width - textHeight) / 2 - 1;
    dc.DrawRotatedText(title, x, content.y, TabSide() == Side::Right ? 270 : 90);
  }
}
