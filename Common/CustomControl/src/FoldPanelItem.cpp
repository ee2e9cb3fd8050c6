/*
 * Builds one foldable section: a caption bar and a content area joined by a sizer, the content
 * being shown or hidden with the caption's state. The caption bar holds the folded, selected and
 * checked states, and the section asks it instead of keeping copies. Caption events are tagged
 * with the section and passed on to the bar above. Create must have run before the other methods,
 * since they use the caption and the sizers it makes.
 */
#include "CustomControl/FoldPanelItem.h"

#include <wx/sizer.h>

namespace {

// The standard check-state query.
constexpr std::uint32_t kGetCheck = 240;

}  // namespace

wxIMPLEMENT_ABSTRACT_CLASS(CFoldPanelItem, wxPanel);

wxBEGIN_EVENT_TABLE(CFoldPanelItem, wxWindow)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_FOLD, CFoldPanelItem::OnCaptionEvent)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_SELECTION_CHANGED, CFoldPanelItem::OnCaptionEvent)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_SELECTION_CHANGING, CFoldPanelItem::OnCaptionEvent)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_CONTEXT_MENU, CFoldPanelItem::OnCaptionEvent)
  EVT_CAPTIONBAR(EVT_CAPTIONBAR_CHECKBOX, CFoldPanelItem::OnCaptionEvent)
wxEND_EVENT_TABLE()

CFoldPanelItem::CFoldPanelItem() = default;
CFoldPanelItem::~CFoldPanelItem() = default;

bool CFoldPanelItem::Create(wxWindow* parent, int orientation, int captionFlags, const wxString& caption, int id,
                            wxClientData* userData, const wxBitmap& collapsedIcon, const wxBitmap& expandedIcon,
                            bool collapsed, const FBCaptionBarStyle& style, const wxString& toolTip) {
  // Takes ownership before anything can fail, so the data is released with the section even when
  // Create returns false.
  m_userData.reset(userData);
  wxCHECK_MSG(parent, false, "parent");
  if (!wxPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER))
    return false;
  m_id = id;
  m_captionFlags = captionFlags;
  m_orientation = orientation;

  const bool stacked = (orientation & kCaptionHorizontal) != 0;
  // The main sizer runs across the caption: a flat caption has its content below, an upright one
  // has it alongside.
  m_mainSizer = new wxBoxSizer(stacked ? wxVERTICAL : wxHORIZONTAL);
  m_captionBar = new FBCaptionBar(this, caption, collapsedIcon, expandedIcon, orientation, captionFlags, wxID_ANY,
                                  id, style, wxPoint(0, 0), GetCaptionSize(orientation), wxNO_BORDER, toolTip);
  m_contentSizer = new wxBoxSizer(wxVERTICAL);
  m_mainSizer->Add(m_captionBar, 0, wxEXPAND);
  // The caption keeps its own thickness with proportion 0, while the content takes whatever room
  // is left.
  m_mainSizer->Add(m_contentSizer, 1, wxEXPAND);
  SetSizer(m_mainSizer);
  // Has to follow the lines above, because SetFolded uses the caption bar and looks up the content
  // in the main sizer.
  if (collapsed) SetFolded(true);
  SetLabel(caption);
  return true;
}

wxSize CFoldPanelItem::GetCaptionSize(int orientation) const {
  // Fixes just the thickness at 40 pixels; the length is left to the sizer, which expands the
  // caption.
  return (orientation & kCaptionHorizontal) ? wxSize(wxDefaultCoord, 40) : wxSize(40, wxDefaultCoord);
}

// The unnamed flags and vertical spacing have no effect here. The margins come from two nested
// sizers: the row adds left and right spacers around the window, the column adds those above and
// below.
void CFoldPanelItem::AddWindow(wxWindow* window, int, int, int left, int right, int top, int bottom) {
  wxCHECK_RET(window, "window");
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  if (left > 0) row->AddSpacer(left);
  row->Add(window, 1, wxEXPAND);
  if (right > 0) row->AddSpacer(right);
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->AddSpacer(top);
  column->Add(row, 0, wxEXPAND);
  column->AddSpacer(bottom);
  m_contentSizer->Add(column, 0, wxEXPAND);
  // A closed section keeps what it is given out of sight until it opens.
  if (!IsExpanded()) m_mainSizer->Show(m_contentSizer, false);
}

bool CFoldPanelItem::IsExpanded() const { return !m_captionBar->IsCollapsed(); }
bool CFoldPanelItem::IsSelected() const { return m_captionBar->IsSelected(); }
void CFoldPanelItem::EnableCheckBox(bool enable) { m_captionBar->EnableCheckBox(enable); }
bool CFoldPanelItem::IsCheckBoxChecked() const { return m_captionBar->IsCheckBoxChecked(); }
void CFoldPanelItem::SetCheckBoxChecked(bool checked) { m_captionBar->SetCheckBoxChecked(checked); }

void CFoldPanelItem::EnableWindows(bool enable) {
  for (wxSizerItem* item : m_contentSizer->GetChildren())
    if (item->IsWindow()) item->GetWindow()->Enable(enable);
}

void CFoldPanelItem::SetFolded(bool folded) {
  if (folded)
    m_captionBar->Collapse();
  else
    m_captionBar->Expand();
  // Changes visibility without a layout; the bar does that afterwards, in OnIdle or FoldAll. Until
  // then the neighbouring sections keep their places.
  m_mainSizer->Show(m_contentSizer, !folded);
}

AutomationReply CFoldPanelItem::MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == AUTL_MESSAGE)
    return AUTLExpandPanelT<CFoldPanelItem, wxPanel>::MSWWindowProc(message, wParam, lParam);
  // An expanded section answers the check-state query as checked, with 1, and a folded one with 0.
  // The true marks the message as answered, which the empty reply below does not.
  if (message == kGetCheck) return {IsExpanded() ? 1 : 0, true};
  return {};
}

void CFoldPanelItem::OnCaptionEvent(FBCaptionBarEvent& event) {
  // A tag that is already set is kept, so the section nearest to the caption stays the one named.
  // Without the tag the bar could not tell which section the event concerns.
  if (!event.GetTag()) event.SetTag(this);
  event.Skip();
}
