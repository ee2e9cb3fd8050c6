/*
 * Stacks foldable sections in a scrolling window and keeps their folding, selection and layout in
 * step. The sections sit in a sizer on an inner panel, while m_items remembers them in the order
 * they were added. A caption's event first passes its section, which writes itself into the
 * event's tag, and then reaches the handlers here, which read the section back from that tag.
 * Folding one section, adding content or resizing just sets m_layoutPending, and the next idle
 * pass does the layout. Create has to succeed before sections can be added.
 */
#include "CustomControl/FoldPanelBar.h"

#include <algorithm>

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include "CustomControl/PageWheel.h"

wxIMPLEMENT_DYNAMIC_CLASS(FPEvent, wxNotifyEvent);
// Dynamic creation uses the default constructor, so a bar made that way still needs a call to
// Create.
wxIMPLEMENT_DYNAMIC_CLASS(CFoldPanelBar, wxScrolledWindow);

namespace {

// The cast relies on CFoldPanelItem::OnCaptionEvent having stored a section in the tag; a pointer
// to anything else would be misread.
CFoldPanelItem* ItemOf(const FBCaptionBarEvent& event) { return static_cast<CFoldPanelItem*>(event.GetTag()); }

}  // namespace

wxBEGIN_EVENT_TABLE(CFoldPanelBar, wxWindow)
  EVT_IDLE(CFoldPanelBar::OnIdle)
  EVT_SIZE(CFoldPanelBar::OnSize)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_FOLD, CFoldPanelBar::OnFold)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_CONTEXT_MENU, CFoldPanelBar::OnContextMenu)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_SELECTION_CHANGING, CFoldPanelBar::OnSelectionChanging)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_SELECTION_CHANGED, CFoldPanelBar::OnSelectionChanged)
  EVT_MENU(kFoldBarCollapseAllId, CFoldPanelBar::OnCollapseAll)
  EVT_MENU(kFoldBarExpandAllId, CFoldPanelBar::OnExpandAll)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_CHECKBOX, CFoldPanelBar::OnCheckBox)
  EVT_CHILD_FOCUS(CFoldPanelBar::OnChildFocus)
wxEND_EVENT_TABLE()

CFoldPanelBar::CFoldPanelBar() = default;

CFoldPanelBar::CFoldPanelBar(wxWindow* parent, wxWindowID id, const wxBitmap& collapsedIcon,
                             const wxBitmap& expandedIcon, const wxPoint& position, const wxSize& size,
                             long windowStyle, int extraStyle) {
  Create(parent, id, collapsedIcon, expandedIcon, position, size, windowStyle, extraStyle);
}

bool CFoldPanelBar::Create(wxWindow* parent, wxWindowID id, const wxBitmap& collapsedIcon,
                           const wxBitmap& expandedIcon, const wxPoint& position, const wxSize& size,
                           long windowStyle, int extraStyle) {
  m_layoutPending = false;
  m_barExtraStyle = extraStyle;
  // The caller's window style does not reach the base window, which gets fixed scroll styles
  // below. It is kept to choose the direction of the stack and of the captions.
  m_barWindowStyle = windowStyle;
  if (!wxScrolledWindow::Create(parent, id, position, size, wxVSCROLL | wxHSCROLL, wxPanelNameStr)) return false;
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  SetLabel("Folder Panel Bar");
  InstallPageWheel();

  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  // The sections become children of this panel, not of the bar itself. The outer sizer stretches
  // the panel over the whole scrolled area.
  m_innerPanel = new wxPanel(this, wxID_ANY, position, size, wxTAB_TRAVERSAL | wxNO_BORDER);
  sizer->Add(m_innerPanel, 1, wxEXPAND);
  SetSizer(sizer);

  // Sections stand side by side only when wxHORIZONTAL comes without wxVERTICAL; both or neither
  // give a vertical stack.
  const bool across = (windowStyle & wxHORIZONTAL) && !(windowStyle & wxVERTICAL);
  m_stackSizer = new wxBoxSizer(across ? wxHORIZONTAL : wxVERTICAL);
  // The stretch takes all free room ahead of the sections, so in exclusive mode they start out
  // gathered at the far end until one is opened.
  if (m_barExtraStyle & kFoldBarExclusive) m_stackSizer->AddStretchSpacer();
  m_innerPanel->SetSizer(m_stackSizer);

  m_collapsedIcon = collapsedIcon;
  m_expandedIcon = expandedIcon;
  // From here on AddFoldPanel accepts sections and OnSize orders layouts; both depend on the panel
  // and sizer made above.
  m_controlCreated = true;
  // Sets scroll steps of 10 pixels, which OnChildFocus reads back. The 500 units of extent are a
  // starting value that FitInside replaces with the size of the content.
  SetScrollbars(10, 10, 500, 500, 0, 0);
  return true;
}

CFoldPanelItem* CFoldPanelBar::CreateItem(wxWindow* innerPanel, int barId, const wxString& caption,
                                          const wxBitmap& collapsedIcon, const wxBitmap& expandedIcon,
                                          bool collapsed, int captionFlags, const FBCaptionBarStyle& style,
                                          wxClientData* userData, const wxString& toolTip) {
  // In a vertical bar the captions lie flat, and CFoldPanelItem tests this same bit to put its
  // content below the caption.
  const int orientation = (m_barWindowStyle & wxVERTICAL) ? kCaptionHorizontal : wxHORIZONTAL;
  auto* const item = new CFoldPanelItem();
  item->Create(innerPanel, orientation, captionFlags, caption, barId, userData, collapsedIcon, expandedIcon,
               collapsed, style, toolTip);
  return item;
}

CFoldPanel CFoldPanelBar::AddFoldPanel(const wxString& caption, wxClientData* userData, bool collapsed,
                                       const FBCaptionBarStyle& style, int flags, const wxString& toolTip) {
  wxCHECK_MSG(m_controlCreated, CFoldPanel(), "m_controlCreated");
  // Of the caller's flags only the check box bit is taken over; whether a caption can be selected
  // depends on the bar's own styles.
  int captionFlags = SelectionOn() ? kCaptionSelectable : 0;
  if (flags & kCaptionCheckBox) captionFlags |= kCaptionCheckBox;
  // The translator edits its argument in place, so it works on a copy of the caption.
  wxString text = caption;
  if (m_captionTranslator) m_captionTranslator(text);
  // Sections get the bar's own id and so share it; handlers tell them apart by the event's tag.
  CFoldPanelItem* const item = CreateItem(m_innerPanel, GetId(), text, m_collapsedIcon, m_expandedIcon,
                                          collapsed, captionFlags, style, userData, toolTip);
  m_items.push_back(item);
  m_stackSizer->Add(item, 0, wxEXPAND);
  m_innerPanel->Layout();
  return CFoldPanel(item);
}

int CFoldPanelBar::AddFoldPanelWindow(const CFoldPanel& panel, wxWindow* window, int flags, int verticalSpacing,
                                      int leftSpacing, int rightSpacing, int topSpacing, int bottomSpacing) {
  // A panel without a section is refused with -1, and the window is then left untouched with the
  // caller.
  wxCHECK_MSG(panel.IsOk(), -1, "panel.IsOk()");
  panel.GetParent()->AddWindow(window, flags, verticalSpacing, leftSpacing, rightSpacing, topSpacing,
                               bottomSpacing);
  // The layout waits for idle time, so filling a section with many windows costs one layout and
  // not one for each.
  m_layoutPending = true;
  return 0;
}

CFoldPanel CFoldPanelBar::GetFoldPanel(size_t index) const {
  // An index past the end gives a default-made panel, the same as AddFoldPanel returns when the
  // bar has not been created.
  return index < m_items.size() ? CFoldPanel(m_items[index]) : CFoldPanel();
}

void CFoldPanelBar::Collapse(const CFoldPanel& panel) {
  wxCHECK_RET(panel.IsOk(), "item.IsOk()");
  panel.GetParent()->SetFolded(true);
  // In exclusive mode the sizer's order depends on which section is open, so folding also rebuilds
  // the stack; otherwise the order stays as added.
  if (m_barExtraStyle & kFoldBarExclusive) Restack(panel.GetParent(), true);
  m_layoutPending = true;
}

void CFoldPanelBar::Expand(const CFoldPanel& panel) {
  wxCHECK_RET(panel.IsOk(), "item.IsOk()");
  panel.GetParent()->SetFolded(false);
  if (m_barExtraStyle & kFoldBarExclusive) Restack(panel.GetParent(), false);
  m_layoutPending = true;
}

// One section open: the stack holds that section, then the stretch, then the folded others;
// a folded section goes after the stretch, ahead of the others.
void CFoldPanelBar::Restack(CFoldPanelItem* first, bool stretchFirst) {
  // Passing false drops the sizer's entries but keeps the windows alive. They have to be taken out
  // first, since a window may not be added to a sizer while it still belongs to one.
  m_stackSizer->Clear(false);
  if (stretchFirst) m_stackSizer->AddStretchSpacer();
  m_stackSizer->Add(first, 0, wxEXPAND);
  if (!stretchFirst) m_stackSizer->AddStretchSpacer();
  for (CFoldPanelItem* item : m_items) {
    if (item == first) continue;
    item->SetFolded(true);
    m_stackSizer->Add(item, 0, wxEXPAND);
  }
}

void CFoldPanelBar::ResetExclusiveState() {
  if (!SelectionOn()) return;
  for (CFoldPanelItem* item : m_selectedItems) item->GetCaptionBar()->Select(false, false, false);
  m_selectedItems.clear();
}

void CFoldPanelBar::ShowFoldPanel(const CFoldPanel& panel, bool show) {
  wxCHECK_RET(panel.IsOk(), "panel.IsOk()");
  CFoldPanelItem* const item = panel.GetParent();
  // Leaves early when nothing would change, which saves the layout and the flicker.
  if (item->IsShown() == show) return;
  wxWindowUpdateLocker freeze(this);
  item->Show(show);
  m_innerPanel->Layout();
  FitInside();
}

bool CFoldPanelBar::SetBackgroundColour(const wxColour& colour) {
  // The inner panel covers the bar's area, so it needs the colour as well. It does not exist yet
  // when a colour is set before Create.
  if (m_innerPanel) m_innerPanel->SetBackgroundColour(colour);
  return wxScrolledWindow::SetBackgroundColour(colour);
}

// Folds the sections directly and lays them out at once instead of waiting for OnIdle, so the
// result is in place when the closing event goes out.
void CFoldPanelBar::FoldAll(bool folded) {
  {
    wxWindowUpdateLocker freeze(this);
    for (CFoldPanelItem* item : m_items) item->SetFolded(folded);
    m_innerPanel->Layout();
    FitInside();
  }
  // Sent outside the block above, after the update lock has been released, so a handler meets a
  // bar that can draw again.
  FPEvent done(folded ? EVT_FOLDPANELBAR_ALL_COLLAPSED : EVT_FOLDPANELBAR_ALL_EXPANDED, GetId());
  done.SetEventObject(this);
  GetEventHandler()->ProcessEvent(done);
}

void CFoldPanelBar::OnIdle(wxIdleEvent& event) {
  if (m_layoutPending) {
    wxWindowUpdateLocker freeze(this);
    m_innerPanel->Layout();
    FitInside();
    // Cleared after the layout, so a size event raised while it runs does not order another one.
    m_layoutPending = false;
  }
  event.Skip();
}

void CFoldPanelBar::OnSize(wxSizeEvent& event) {
  // Size events can arrive while Create is still running, when there may be no inner panel for
  // OnIdle to lay out.
  if (!m_controlCreated) {
    event.Skip();
    return;
  }
  m_layoutPending = true;
}

void CFoldPanelBar::OnFold(FBCaptionBarEvent& event) {
  CFoldPanelItem* const item = ItemOf(event);
  if (item) {
    // The event is a request to toggle: the section still reports its state from before, and
    // Collapse or Expand changes it.
    if (item->IsExpanded())
      Collapse(CFoldPanel(item));
    else
      Expand(CFoldPanel(item));
  }
  m_layoutPending = true;
  event.Skip();
}

void CFoldPanelBar::OnCheckBox(FBCaptionBarEvent& event) {
  CFoldPanelItem* const item = ItemOf(event);
  // Ticking the box of a folded section opens it; clearing the box leaves the folding as it is.
  if (item && !item->IsExpanded() && event.IsChecked()) Expand(CFoldPanel(item));
  m_layoutPending = true;
  event.Skip();
}

void CFoldPanelBar::OnContextMenu(FBCaptionBarEvent& event) {
  FBCaptionBar* const caption = event.GetCaptionBar();
  // The position arrives relative to the caption and is carried over to the bar's coordinates by
  // way of the screen.
  const wxPoint position =
      caption ? ScreenToClient(caption->ClientToScreen(event.GetPosition())) : event.GetPosition();
  if (!(m_barExtraStyle & kFoldBarContextMenu)) {
    // Without its own menu the bar hands the event on, with the position already converted, so
    // that a handler further up can use it.
    event.SetPosition(position);
    event.Skip();
    return;
  }
  wxMenu menu;
  for (const auto& [id, label] : {std::pair{kFoldBarCollapseAllId, "Collapse All"},
                                  std::pair{kFoldBarExpandAllId, "Expand All"}}) {
    // The hook may replace the text, so it gets a copy and the id to tell the two entries apart.
    wxString text = label;
    if (m_menuTextHook) m_menuTextHook(id, text);
    menu.Append(id, text, wxEmptyString, wxITEM_NORMAL);
  }
  // The chosen entry comes back as a menu event and ends in OnCollapseAll or OnExpandAll.
  PopupMenu(&menu, position);
}

void CFoldPanelBar::OnSelectionChanging(FBCaptionBarEvent& event) { event.Skip(); }

void CFoldPanelBar::OnSelectionChanged(FBCaptionBarEvent& event) {
  CFoldPanelItem* const item = ItemOf(event);
  // One section at a time is the rule with the single-select style, and with the control-select
  // style while Control is up.
  const bool single = (m_barExtraStyle & kFoldBarSingleSelect) ||
                      ((m_barExtraStyle & kFoldBarControlSelect) && !event.IsControlDown());
  if (single) {
    const bool wasEmpty = m_selectedItems.empty();
    bool deselectedOther = false;
    for (CFoldPanelItem* other : m_selectedItems) {
      if (other == item) continue;
      other->GetCaptionBar()->Select(false, false, false);
      deselectedOther = true;
    }
    m_selectedItems.assign(1, item);
    // The event goes on only if the selection really changed. Clicking the one section already
    // selected finds the list filled and no other to clear, so the event stops here.
    if (wasEmpty || deselectedOther) event.Skip();
    return;
  }
  // With Control down a click toggles: it adds a section that is not yet in the list, or removes
  // one that is and clears its mark. No section is listed twice.
  if (m_barExtraStyle & kFoldBarControlSelect) {
    const auto found = std::find(m_selectedItems.begin(), m_selectedItems.end(), item);
    if (found == m_selectedItems.end()) {
      m_selectedItems.push_back(item);
    } else {
      item->GetCaptionBar()->Select(false, false, false);
      m_selectedItems.erase(found);
    }
  }
}

void CFoldPanelBar::OnCollapseAll(wxCommandEvent&) { FoldAll(true); }
void CFoldPanelBar::OnExpandAll(wxCommandEvent&) { FoldAll(false); }

// A control that gets the focus is scrolled into view, as the toolkit's scrolled windows do: a
// control reached with Tab is seen where it is. One that shows whole already stays put, so a
// click never moves the bar.
void CFoldPanelBar::OnChildFocus(wxChildFocusEvent& event) {
  wxWindow* const focused = event.GetWindow();
  if (focused == nullptr || focused == this || focused == m_innerPanel || !IsDescendant(focused)) return;
  int unitX = 0, unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  // A unit of zero means no vertical scrolling, and the division below needs a positive one.
  if (unitY <= 0) return;
  const int view = GetClientSize().GetHeight();
  // Goes through screen coordinates because the control may be nested several windows deep. The
  // result counts from the visible top, so it is negative for a control scrolled out above.
  const int top = ScreenToClient(focused->GetScreenPosition()).y;
  const int bottom = top + focused->GetSize().GetHeight();
  int shift = 0;
  // A control taller than the view cannot show whole, so its top is lined up with the top of the
  // view. One that merely hangs over the lower edge moves up just far enough.
  if (top < 0 || bottom - top > view) {
    shift = top;
  } else if (bottom > view) {
    shift = bottom - view;
  } else {
    return;
  }
  int startX = 0, startY = 0;
  GetViewStart(&startX, &startY);
  // Whole units, rounded away from the shown part so that the control ends up inside the view.
  const int units = shift < 0 ? (shift - unitY + 1) / unitY : (shift + unitY - 1) / unitY;
  // With units of 10 pixels a shift of -15 gives -24 / 10 = -2 units, and one of 15 gives 24 / 10
  // = 2. The -1 leaves the horizontal position alone, and the maximum stops at the top.
  Scroll(-1, std::max(0, startY + units));
}
