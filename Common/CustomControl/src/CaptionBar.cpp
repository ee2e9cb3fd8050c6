/*
 * Draws a caption strip with a background, an optional fold icon and shortened text, and turns
 * mouse input on it into caption events. The constructor fills m_style and the icon size before it
 * builds the sizer, because sizer, hit test and painting all read them. OnMouse reports fold
 * clicks and calls Select, which lets a handler refuse the change before m_selected moves. A
 * selection only marks the repaint, OnIdle requests it, and OnPaint then builds the picture from
 * the style, the selection and the fold state.
 */
#include "CustomControl/CaptionBar.h"

#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "CustomControl/Button.h"

namespace {

// An unset colour paints black, as it always has.
wxColour Solid(const wxColour& colour) { return colour.IsOk() ? colour : *wxBLACK; }

// The start colour moved by the running per-channel sums of the gradient.
wxColour Mix(const wxColour& from, double red, double green, double blue) {
  // The casts drop the fraction towards zero, so 200 with a running sum of -12.7 gives 188. Sums
  // that stay between the two end colours keep each channel within 0 to 255.
  return wxColour(static_cast<unsigned char>(from.Red() + static_cast<int>(red)),
                  static_cast<unsigned char>(from.Green() + static_cast<int>(green)),
                  static_cast<unsigned char>(from.Blue() + static_cast<int>(blue)));
}

const wxString kDots = "...";

// The longest start of the text no wider than the room, without trailing blanks.
wxString FittingStart(wxDC& dc, const wxString& text, int room) {
  // Binary search over the length: a start of low characters is known to fit, and one longer than
  // high is known not to. If there is no room, even a negative amount, low stays 0 and the result
  // is empty.
  size_t low = 0;
  size_t high = text.length();
  while (low < high) {
    // Rounding up makes each probe longer than low. With low 4 and high 5 the probe is 5; rounding
    // down would give 4, and a fitting probe would leave low at 4 forever.
    const size_t middle = (low + high + 1) / 2;
    if (dc.GetTextExtent(text.Left(middle)).x <= room)
      low = middle;
    else
      high = middle - 1;
  }
  wxString start = text.Left(low);
  // Trimmed after the search, so the dots that DrawCaptionText adds follow directly on the last
  // visible character.
  start.Trim(true);
  return start;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(FBCaptionBarEvent, wxCommandEvent);

// True means expanded, the reverse of IsCollapsed. An event with a null bar asserts and answers
// false, the same answer as for a collapsed bar.
bool FBCaptionBarEvent::GetFoldStatus() const {
  wxCHECK_MSG(m_captionBar, false, "m_captionBar");
  return !m_captionBar->IsCollapsed();
}

// EVT_MOUSE_EVENTS also covers the wheel, so EVT_MOUSEWHEEL has to stand before it; otherwise
// OnMouse would take the wheel turns and no scroll event would be sent.
wxBEGIN_EVENT_TABLE(FBCaptionBar, wxWindow)
  EVT_IDLE(FBCaptionBar::OnIdle)
  EVT_PAINT(FBCaptionBar::OnPaint)
  EVT_MOUSEWHEEL(FBCaptionBar::OnMouseWheel)
  EVT_MOUSE_EVENTS(FBCaptionBar::OnMouse)
  EVT_SIZE(FBCaptionBar::OnSize)
  EVT_CHECKBOX(kCaptionCheckBoxId, FBCaptionBar::OnCheckBox)
wxEND_EVENT_TABLE()

FBCaptionBar::FBCaptionBar(wxWindow* parent, const wxString& caption, const wxBitmap& collapsedIcon,
                           const wxBitmap& expandedIcon, int orientation, int captionFlags, wxWindowID id,
                           int eventId, const FBCaptionBarStyle& style, const wxPoint& position, const wxSize& size,
                           long windowStyle, const wxString& toolTip)
    : m_caption(caption),
      m_collapsedIcon(collapsedIcon),
      m_expandedIcon(expandedIcon),
      m_orientation(orientation),
      m_captionFlags(captionFlags),
      m_eventId(eventId),
      m_toolTip(toolTip) {
  // Painting everything ourselves, without erasing, keeps the buffered paint flicker-free.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The parent is known only from here on, and ApplyCaptionStyle takes its default font and second
  // colour from it.
  Create(parent, id, position, size, windowStyle, wxPanelNameStr);
  SetLabel(caption);
  // Where idle events go only to windows that ask for them, this style keeps them coming to
  // OnIdle, which the delayed repaint depends on.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  ApplyCaptionStyle(style, true);
  // Only the collapsed icon is measured, and IconRect uses that size for both icons, so the two
  // are expected to have the same dimensions. BuildSizer reads the width, so this comes before it.
  if (m_collapsedIcon.IsOk()) {
    m_iconWidth = m_collapsedIcon.GetWidth();
    m_iconHeight = m_collapsedIcon.GetHeight();
  }
  SetMinSize(size);

  m_checkBox = new wxCheckBox(this, kCaptionCheckBoxId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
  m_imageButton = new CImageButton(this, GetId(), wxNullBitmap, wxNullBitmap, wxNullBitmap);
  m_imageButton->Hide();
  m_imageButton->SetBackgroundColour(IsSelected() ? m_style.HighlightFirstColour() : m_style.GetFirstColour());
  m_imageButton->SetMaxSize(wxSize(20, 20));
  m_imageButton->SetMinSize(wxSize(20, 20));
  BuildSizer();

  // A sizer gives no space to hidden windows, so the check box can stay in it whatever the flags
  // say.
  m_checkBox->Show((m_captionFlags & kCaptionCheckBox) != 0);
  m_imageButton->Hide();
  SetToolTip(m_caption);
  // An explicit tool tip replaces the caption as the tip, and SetCaptionText then leaves it alone.
  if (!m_toolTip.empty()) SetToolTip(m_toolTip);
}

// Places the check box and the image button at the end side of the bar, clear of an icon there.
// With an icon margin of 5, no far indent and an end icon 16 wide, the indent is 21. The style and
// the icon width must already be set.
void FBCaptionBar::BuildSizer() {
  const int indent = m_style.IconFarMargin() + m_farIndent + ((m_style.IconPosition() & kCaptionIconEnd) ? m_iconWidth : 0);
  wxBoxSizer* sizer = nullptr;
  if (m_orientation == kCaptionHorizontal) {
    sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->AddStretchSpacer();
    sizer->Add(m_checkBox, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(m_imageButton, 0, wxALIGN_CENTER_VERTICAL);
    sizer->AddSpacer(indent);
  } else {
    // A vertical bar reads upwards, so its end is at the top: the indent comes first and the
    // stretching space last.
    sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddSpacer(indent);
    sizer->Add(m_checkBox, 0, wxALIGN_CENTER_HORIZONTAL);
    sizer->Add(m_imageButton, 0);
    sizer->AddStretchSpacer();
  }
  // The window owns the sizer from here on and deletes it.
  SetSizer(sizer);
  Layout();
}

// Overlays the given style on m_style: only values marked as used are taken over, the others keep
// what they had. With applyDefaults, the basic colours, the font and the caption style are filled
// in first where unset, which the constructor needs because the getters assert on unset values.
// The highlight colours get no default here.
void FBCaptionBar::ApplyCaptionStyle(const FBCaptionBarStyle& style, bool applyDefaults) {
  wxASSERT(GetParent());
  // The defaults go into a copy, so the caller's style keeps its unset values.
  FBCaptionBarStyle copy = style;
  if (applyDefaults) {
    const wxWindow* const parent = GetParent();
    if (!copy.FirstColourUsed()) copy.SetFirstColour(*wxWHITE);
    if (!copy.SecondColourUsed()) {
      const wxColour back = parent ? parent->GetBackgroundColour() : *wxWHITE;
      // Half the parent's background plus 20 gives a darker partner for a light background: 240
      // becomes 140. The largest result is 147, for 255, so no channel overflows.
      copy.SetSecondColour(wxColour(back.Red() / 2 + 20, back.Green() / 2 + 20, back.Blue() / 2 + 20, 255));
    }
    if (!copy.CaptionColourUsed()) copy.SetCaptionColour(*wxBLACK);
    if (!copy.CaptionFontUsed()) copy.SetCaptionFont(parent ? parent->GetFont() : *wxNORMAL_FONT);
    if (!copy.CaptionStyleUsed()) copy.SetCaptionStyle(kCaptionGradientShort);
  }
  FBCaptionBarStyle::MergeCaptionStyle(m_style, copy);
  m_farIndent = style.FarTextMargin();
}

void FBCaptionBar::Collapse() {
  m_collapsed = true;
  RefreshIconStrip();
}

void FBCaptionBar::Expand() {
  m_collapsed = false;
  RefreshIconStrip();
}

void FBCaptionBar::RefreshIconStrip() {
  // Without valid icons nothing OnPaint draws depends on the fold state, so there is nothing to
  // repaint.
  if (!IconsValid()) return;
  const wxRect client = GetClientRect();
  wxRect strip = client;
  // With the icon on both sides the end-side strip is repainted, as the icon sits there.
  if (m_style.IconPosition() & kCaptionIconEnd) {
    // In a client area 200 wide, with an icon of 16 and a far margin of 5, the strip starts at 179
    // and is 21 wide.
    strip.x = client.width - m_iconWidth - m_style.IconFarMargin();
    strip.width = m_iconWidth + m_style.IconFarMargin();
  } else if (m_style.IconPosition() & kCaptionIconStart) {
    strip.x = 0;
    strip.width = m_style.IconNearMargin() + m_iconWidth;
  } else {
    return;
  }
  RefreshRect(strip, true);
}

// Returns the state in force afterwards, which can differ from the one asked for when the bar is
// not selectable or a handler refuses. With notify off neither event is sent, and so nothing can
// refuse the change.
bool FBCaptionBar::Select(bool selected, bool notify, bool controlDown) {
  if (!Selectable()) return m_selected;
  if (notify) {
    FBCaptionBarEvent changing = MakeEvent(EVT_CAPTIONBAR_SELECTION_CHANGING);
    changing.SetControlDown(controlDown);
    const bool processed = GetEventHandler()->ProcessEvent(changing);
    // A refusal counts only if the event was also processed. With no handler, or one that skips
    // the event, the change goes ahead.
    if (processed && !changing.IsAllowed()) return m_selected;
    // Set before the changed event goes out, so that its handlers already see the new state.
    m_selected = selected;
    m_repaintPending = true;
    FBCaptionBarEvent changed = MakeEvent(EVT_CAPTIONBAR_SELECTION_CHANGED);
    changed.SetControlDown(controlDown);
    GetEventHandler()->ProcessEvent(changed);
  } else {
    m_selected = selected;
    m_repaintPending = true;
  }
  // Reads m_selected and not the argument, so button and result still match if a handler of the
  // changed event called Select itself.
  m_imageButton->SetBackgroundColour(m_selected ? m_style.HighlightFirstColour() : m_style.GetFirstColour());
  m_imageButton->Refresh();
  return m_selected;
}

void FBCaptionBar::SetCaptionText(const wxString& caption) {
  m_caption = caption;
  SetLabel(caption);
  if (m_toolTip.empty()) SetToolTip(m_caption);
  Refresh();
}

// The constructor creates the check box whatever the flags are and merely hides it without
// kCaptionCheckBox, so these three need no null check.
void FBCaptionBar::EnableCheckBox(bool enable) { m_checkBox->Enable(enable); }
bool FBCaptionBar::IsCheckBoxChecked() const { return m_checkBox->GetValue(); }
void FBCaptionBar::SetCheckBoxChecked(bool checked) { m_checkBox->SetValue(checked); }

// Fills in what the caption events share. The id is m_eventId, not the window id, so handlers have
// to be bound to that one. The check box must exist, as its state is copied into the event.
FBCaptionBarEvent FBCaptionBar::MakeEvent(wxEventType type) const {
  FBCaptionBarEvent event(type, m_eventId);
  event.SetEventObject(const_cast<FBCaptionBar*>(this));
  event.SetCaptionBar(const_cast<FBCaptionBar*>(this));
  event.SetChecked(m_checkBox->GetValue());
  return event;
}

// Gives the place where OnPaint draws the icon and where OnMouse tests for a hit, so the two
// cannot drift apart. If both position flags are set, the end side wins because it is assigned
// last; with neither, the icon sits at 0, 0.
wxRect FBCaptionBar::IconRect() const {
  const wxRect area = GetClientRect();
  wxRect icon(0, 0, m_iconWidth, m_iconHeight);
  const int position = m_style.IconPosition();
  if (m_orientation == kCaptionHorizontal) {
    if (position & kCaptionIconStart) {
      icon.x = area.x + m_style.IconNearMargin();
      icon.y = (area.height - m_iconHeight) / 2;
    }
    if (position & kCaptionIconEnd) {
      // A width of 200, a far margin of 5 and an icon of 16 give x = 200 - 5 - 16 - 1 = 178.
      icon.x = area.x + area.width - m_style.IconFarMargin() - m_iconWidth - 1;
      icon.y = (area.height - m_iconHeight) / 2;
    }
  } else {
    if (position & kCaptionIconStart) {
      icon.x = (area.width - m_iconWidth) / 2;
      icon.y = area.height - m_style.IconNearMargin() - m_iconWidth;
    }
    if (position & kCaptionIconEnd) {
      icon.x = (area.width - m_iconWidth) / 2;
      icon.y = m_style.IconFarMargin();
    }
  }
  return icon;
}

void FBCaptionBar::OnIdle(wxIdleEvent& event) {
  // Several selection changes between two idle events end in a single refresh.
  if (m_repaintPending) {
    Refresh(true);
    m_repaintPending = false;
  }
  event.Skip();
}

// Draws from back to front: background, text, icon, and last the separator over the bottom row.
// The buffered DC requires the wxBG_STYLE_PAINT set in the constructor.
void FBCaptionBar::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxRect area = GetClientRect();
  DrawBackground(dc, area);
  DrawCaptionText(dc, area);
  if (IconsValid()) {
    const wxRect icon = IconRect();
    dc.DrawBitmap(m_collapsed ? m_collapsedIcon : m_expandedIcon, icon.x, icon.y, false);
  }
  if (m_style.TextAlignment() & (kCaptionAlignLeft | kCaptionAlignCentre | kCaptionAlignRight)) {
    const int bottom = area.y + area.height - 1;
    dc.SetPen(wxPen(Solid(m_style.SeparatorColour()), 1));
    dc.DrawLine(area.x, bottom, area.x + area.width, bottom);
  }
}

void FBCaptionBar::DrawBackground(wxDC& dc, const wxRect& area) {
  const bool highlighted = IsSelected();
  switch (m_style.GetCaptionStyle()) {
    // The short gradient runs across the bar, top to bottom on a horizontal one; the long gradient
    // runs along its length.
    case kCaptionGradientShort:
      DrawGradient(dc, area, m_orientation == kCaptionHorizontal);
      break;
    case kCaptionGradientLong:
      DrawGradient(dc, area, m_orientation != kCaptionHorizontal);
      break;
    case kCaptionFlat:
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(Solid(highlighted ? m_style.HighlightFirstColour() : m_style.GetFirstColour())));
      dc.DrawRectangle(area);
      break;
    case kCaptionRectangle:
    case kCaptionFilledRectangle:
      DrawSingleRectangle(dc, area);
      break;
    default:
      break;
  }
}

void FBCaptionBar::DrawGradient(wxDC& dc, const wxRect& area, bool vertical) {
  // An area without extent would make steps zero and the divisions below meaningless.
  if (area.width < 1 || area.height < 1) return;
  const bool highlighted = IsSelected();
  const wxColour from = Solid(highlighted ? m_style.HighlightFirstColour() : m_style.GetFirstColour());
  const wxColour to = Solid(highlighted ? m_style.HighlightSecondColour() : m_style.GetSecondColour());
  const int steps = vertical ? area.height : area.width;
  // Going from red 200 to 100 over 20 rows gives a step of -5. The last row is drawn with 200 - 95
  // = 105, so the second colour is approached but not quite reached.
  const double redStep = (to.Red() - from.Red()) / static_cast<double>(steps);
  const double greenStep = (to.Green() - from.Green()) / static_cast<double>(steps);
  const double blueStep = (to.Blue() - from.Blue()) / static_cast<double>(steps);
  double red = 0;
  double green = 0;
  double blue = 0;
  dc.SetPen(*wxTRANSPARENT_PEN);
  for (int i = 0; i < steps; ++i) {
    dc.SetBrush(wxBrush(Mix(from, red, green, blue)));
    if (vertical)
      dc.DrawRectangle(area.x, area.y + i, area.width, 1);
    else
      dc.DrawRectangle(area.x + i, area.y, 1, area.height);
    red += redStep;
    green += greenStep;
    blue += blueStep;
  }
}

void FBCaptionBar::DrawSingleRectangle(wxDC& dc, const wxRect& area) {
  wxASSERT(GetParent());
  // The rectangle is one row shorter than the area, so below a height of 2 it would have no row
  // left.
  if (area.height < 2 || area.width < 1) return;
  const bool highlighted = IsSelected();
  const wxColour parentBack = GetParent() ? GetParent()->GetBackgroundColour() : *wxWHITE;
  if (m_style.GetCaptionStyle() == kCaptionRectangle)
    dc.SetBrush(wxBrush(parentBack));
  else
    dc.SetBrush(wxBrush(Solid(highlighted ? m_style.HighlightFirstColour() : m_style.GetFirstColour())));
  dc.SetPen(wxPen(Solid(highlighted ? m_style.HighlightSecondColour() : m_style.GetSecondColour()), 1));
  // With a height of 24 the frame takes rows 0 to 22, and row 23 gets the parent's background as a
  // gap below the bar.
  dc.DrawRectangle(area.x, area.y, area.width, area.height - 1);
  const int bottom = area.y + area.height - 1;
  dc.SetPen(wxPen(parentBack, 1));
  dc.DrawLine(area.x, bottom, area.x + area.width, bottom);
}

void FBCaptionBar::DrawCaptionText(wxDC& dc, const wxRect& area) {
  dc.SetFont(m_style.GetCaptionFont());
  wxCoord textWidth = 0;
  wxCoord textHeight = 0;
  dc.GetTextExtent(m_caption, &textWidth, &textHeight);
  const wxCoord dotsWidth = dc.GetTextExtent(kDots).x;
  const int align = m_style.TextAlignment();
  const int icons = m_style.IconPosition();
  const int startIcon = (icons & kCaptionIconStart) ? m_style.IconNearMargin() + m_iconWidth : 0;
  const int endIcon = (icons & kCaptionIconEnd) ? m_style.IconFarMargin() + m_iconWidth : 0;
  if (!IsEnabled())
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
  else
    dc.SetTextForeground(Solid(IsSelected() ? m_style.HighlightCaptionColour() : m_style.CaptionColour()));
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

  // A text longer than three quarters of the caption is cut so that it and the dots after it
  // take those three quarters.
  const double length = m_orientation == kCaptionHorizontal ? area.width : area.height;
  const bool clipped = textWidth > 0.75 * length;
  // With a length of 200 and dots 12 wide, the limit is 150: a text of 180 is cut to at most 138,
  // and the dots fill up the rest. If the dots alone exceed the limit, the room is negative and
  // only they are drawn.
  const wxString shown = clipped ? FittingStart(dc, m_caption, static_cast<int>(0.75 * length) - dotsWidth) : m_caption;
  // Measured again because trimming may have made the start narrower; the dots are placed by this
  // width.
  const int cutWidth = clipped ? dc.GetTextExtent(shown).x : textWidth;
  const int shownWidth = clipped ? cutWidth + dotsWidth : textWidth;

  if (m_orientation == kCaptionHorizontal) {
    int x = 0;
    // A near margin of 3, an icon margin of 2 and a start icon of 16 put left-aligned text at 3 +
    // 4 + 18 = 25. Centred text ignores the icons: 80 in a width of 200 starts at 60.
    if (align & kCaptionAlignLeft)
      x = m_style.NearTextMargin() + 4 + startIcon;
    else if (align & kCaptionAlignCentre)
      x = (area.width - shownWidth) / 2;
    else if (align & kCaptionAlignRight)
      x = area.x + area.width - 5 - m_style.FarTextMargin() - m_farIndent - shownWidth - endIcon;
    int y = 0;
    if (align & kCaptionAlignTop)
      y = m_style.TopTextMargin() + 2;
    else if (align & kCaptionAlignMiddle)
      y = (area.height - textHeight) / 2;
    else if (align & kCaptionAlignBottom)
      y = area.y + area.height - 5 - m_style.BottomTextMargin() - textHeight;
    dc.DrawText(shown, x, y);
    if (clipped) dc.DrawText(kDots, x + cutWidth, y);
    return;
  }

  // Rotated text reads upwards from the point it is drawn at.
  int x = 0;
  // Across a vertical bar the line height counts, so the top and bottom text margins apply to x
  // here.
  if (align & kCaptionAlignLeft)
    x = m_style.TopTextMargin() + 2;
  else if (align & kCaptionAlignCentre)
    x = (area.width - textHeight) / 2;
  else if (align & kCaptionAlignRight)
    x = area.x + area.width - 5 - m_style.BottomTextMargin() - textHeight;
  int y = 0;
  // Here y is the lower end of the text, so aligning at the top has to add the whole text width.
  // In the middle, a height of 200 and a text of 80 give y = 140, and the text runs up to 60.
  if (align & kCaptionAlignTop)
    y = shownWidth + 4 + m_style.FarTextMargin() + m_farIndent + area.y + endIcon;
  else if (align & kCaptionAlignMiddle)
    y = area.y + (area.height + shownWidth) / 2;
  else if (align & kCaptionAlignBottom)
    y = area.y + area.height - 5 - m_style.NearTextMargin() - startIcon;
  // The dots follow at a smaller y: a start 60 long drawn from 140 puts them at 80.
  dc.DrawRotatedText(shown, x, y, 90);
  if (clipped) dc.DrawRotatedText(kDots, x, y - cutWidth, 90);
}

void FBCaptionBar::OnMouseWheel(wxMouseEvent& event) {
  // QueueEvent takes ownership and delivers the event later from the event loop, so it must be on
  // the heap and is not deleted here.
  auto* const scroll = new FBCaptionBarScrollEvent(EVT_CAPTIONBAR_SCROLL, m_eventId);
  scroll->SetEventObject(this);
  scroll->SetWheelRotation(event.GetWheelRotation());
  QueueEvent(scroll);
}

// Pressing on the icon, or double-clicking anywhere, sends a fold event; m_collapsed is not
// changed here. Releasing the left button elsewhere selects the bar. m_iconHit carries the icon
// press over to the release, so that folding does not also select.
void FBCaptionBar::OnMouse(wxMouseEvent& event) {
  bool foldClick = false;
  if (event.LeftDown()) {
    m_pressed = true;
    if (IconsValid() && IconRect().Contains(event.GetPosition())) {
      m_iconHit = true;
      foldClick = true;
    }
  } else if (event.LeftDClick()) {
    foldClick = true;
  }
  if (!IsEnabled()) return;
  if (foldClick) {
    FBCaptionBarEvent fold = MakeEvent(EVT_CAPTIONBAR_FOLD);
    fold.SetPosition(event.GetPosition());
    fold.SetControlDown(event.ControlDown());
    GetEventHandler()->ProcessEvent(fold);
  }
  if (event.LeftUp()) {
    // The second press of a double click arrives as LeftDClick and does not set m_pressed, so its
    // release does not select again.
    if (!m_iconHit && m_pressed && Selectable()) Select(true, true, event.ControlDown());
    m_iconHit = false;
    m_pressed = false;
    return;
  }
  if (event.RightUp()) {
    // A right click selects an unselected bar first, and a refused selection also cancels the
    // menu. A bar that is already selected goes straight to the menu without selection events.
    if (!m_iconHit && Selectable() && !m_selected && !Select(true, true, event.ControlDown())) return;
    m_iconHit = false;
    FBCaptionBarEvent menu = MakeEvent(EVT_CAPTIONBAR_CONTEXT_MENU);
    menu.SetPosition(event.GetPosition());
    menu.SetControlDown(event.ControlDown());
    GetEventHandler()->ProcessEvent(menu);
  }
}

void FBCaptionBar::OnSize(wxSizeEvent&) { Layout(); }

void FBCaptionBar::OnCheckBox(wxCommandEvent& event) {
  // MakeEvent returns a value, and QueueEvent needs a heap object that it can own, hence the copy.
  auto* const checked = new FBCaptionBarEvent(MakeEvent(EVT_CAPTIONBAR_CHECKBOX));
  checked->SetChecked(event.IsChecked());
  QueueEvent(checked);
}
