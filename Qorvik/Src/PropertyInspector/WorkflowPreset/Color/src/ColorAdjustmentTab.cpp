/*
 * Binds the plain rows of a CMYK or RGB form to the matching correction getters and setters of the
 * owning section's adapter. UpdateProperties loads the ticket's values into sliders and fields;
 * user edits go the other way, from the control's id to its channel and then to that channel's
 * setter. A drag passes through the field, whose text event also marks the adjustment as changed.
 * The m_ready flag separates the two directions: handlers ignore events until the first load has
 * finished and while the code itself rewrites controls.
 */
#include "Color/ColorAdjustmentTab.h"

#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "AdjustmentEntry.h"
#include "Adapter/ColorAdapter.h"
#include "Color/ColorAdjustmentForms.h"
#include "Color/QorvikColorAdjustmentProperties.h"
#include "HelperClass/UiResources.h"

namespace {

struct ChannelRow {
  const char* icon;
  const char* sliderLabel;
  int (ColorAdapter::*get)(bool);
  void (ColorAdapter::*set)(int, bool);
};

// The order must follow the form's rows, because entry n is attached to row n by index alone.
const ChannelRow kCmykChannels[] = {
    {"ColorAdjBitmaps_26.png", "Slider_Cyan", &ColorAdapter::GetCyanCorrection, &ColorAdapter::SetCyanCorrection},
    {"ColorAdjBitmaps_27.png", "Slider_Magenta", &ColorAdapter::GetMagentaCorrection,
     &ColorAdapter::SetMagentaCorrection},
    {"ColorAdjBitmaps_28.png", "Slider_Yellow", &ColorAdapter::GetYellowCorrection,
     &ColorAdapter::SetYellowCorrection},
    {"ColorAdjBitmaps_29.png", "Slider_Black", &ColorAdapter::GetBlackCorrection, &ColorAdapter::SetBlackCorrection},
};
const ChannelRow kRgbChannels[] = {
    {"ColorAdjBitmaps_30.png", "Slider_Red", &ColorAdapter::GetRedCorrection, &ColorAdapter::SetRedCorrection},
    {"ColorAdjBitmaps_31.png", "Slider_Green", &ColorAdapter::GetGreenCorrection, &ColorAdapter::SetGreenCorrection},
    {"ColorAdjBitmaps_32.png", "Slider_Blue", &ColorAdapter::GetBlueCorrection, &ColorAdapter::SetBlueCorrection},
};

// "Input/Photometric" of RGB and CMYK input; absent on workflow presets.
constexpr int kPhotometricRgb = 2;
constexpr int kPhotometricCmyk = 5;
// Stands for a ticket without a photometric value; both tabs then show what is stored.
constexpr int kPhotometricAbsent = -1;

}  // namespace

// The ids step by 4 per row: sliders from 1001, fields from 1002. The RGB form has three rows, so
// 1013 and 1014 occur only in the CMYK tab.
wxBEGIN_EVENT_TABLE(ColorAdjustmentTab, SubPropertiesPanelBase)
  EVT_RIGHT_DOWN(ColorAdjustmentTab::OnRightDown)
  EVT_MOUSEWHEEL(ColorAdjustmentTab::OnMouseWheel)
  EVT_SLIDER(1001, ColorAdjustmentTab::OnDraggingEachSlider)
  EVT_SLIDER(1005, ColorAdjustmentTab::OnDraggingEachSlider)
  EVT_SLIDER(1009, ColorAdjustmentTab::OnDraggingEachSlider)
  EVT_SLIDER(1013, ColorAdjustmentTab::OnDraggingEachSlider)
  EVT_TEXT(1002, ColorAdjustmentTab::OnTextChanged)
  EVT_TEXT(1006, ColorAdjustmentTab::OnTextChanged)
  EVT_TEXT(1010, ColorAdjustmentTab::OnTextChanged)
  EVT_TEXT(1014, ColorAdjustmentTab::OnTextChanged)
wxEND_EVENT_TABLE()

ColorAdjustmentTab::ColorAdjustmentTab(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style, int mode, QorvikColorAdjustmentProperties* owner)
    : SubPropertiesPanelBase(parent, id, pos, size), m_mode(mode), m_owner(owner) {
  SetWindowStyleFlag(style);
  SetLabel(mode == kCmyk ? "ColorAdjustmentCMYKTab" : "ColorAdjustmentRGBTab");
  if (mode == kCmyk)
    m_form = new CColorAdjustmentCMYK(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  else
    m_form = new CColorAdjustmentRGB(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  InitializeDataMembers();
  // Focus events do not propagate to parent windows as command events do, so each field needs its
  // own binding.
  for (const Channel& channel : m_channels)
    channel.field->Bind(wxEVT_KILL_FOCUS, &ColorAdjustmentTab::OnKillFocus, this);
}

void ColorAdjustmentTab::InitializeDataMembers() {
  const ChannelRow* const table = m_mode == kCmyk ? kCmykChannels : kRgbChannels;
  const std::vector<CColorAdjustmentRowsForm::Row>& rows = m_form->Rows();
  // The form's row count drives the loop, so the chosen table needs at least that many entries.
  for (size_t n = 0; n < rows.size(); ++n) {
    const ChannelRow& channel = table[n];
    rows[n].slider->SetLabel(channel.sliderLabel);
    // Unlike the section's own fields these take any character, four at most.
    rows[n].field->SetMaxLength(4);
    rows[n].icon->SetBitmap(LoadColorIcon(channel.icon, wxBITMAP_TYPE_PNG));
    m_channels.push_back({rows[n].slider, rows[n].field, channel.get, channel.set});
  }
}

// With a photometric of 5 the CMYK tab shows the ticket's values and the RGB tab shows zeros; with
// 2 it is the other way round.
bool ColorAdjustmentTab::ShowsStoredValues(int photometric) const {
  if (photometric == kPhotometricAbsent) return true;
  return photometric == (m_mode == kCmyk ? kPhotometricCmyk : kPhotometricRgb);
}

void ColorAdjustmentTab::UpdateProperties() {
  m_ready = false;
  ColorAdapter& adapter = m_owner->GetColorAdapter();
  const bool stored = ShowsStoredValues(adapter.GetPhotometric());
  for (const Channel& channel : m_channels) {
    // A tab that does not fit the input shows 0 without writing it, so the stored corrections stay
    // in the ticket.
    const int value = stored ? (adapter.*channel.get)(false) : 0;
    channel.slider->SetValue(value);
    channel.field->ChangeValue(wxString::Format("%d", value));
  }
  m_ready = true;
}

// Looks at the sliders, not the ticket, so corrections hidden by an unfitting colour space do not
// count.
bool ColorAdjustmentTab::HasAdjustment() const {
  for (const Channel& channel : m_channels)
    if (channel.slider->GetValue() != 0) return true;
  return false;
}

// Id 1006, for example, is matched at n = 1, where the slider is 1005 and its field 1006, giving
// the second channel.
const ColorAdjustmentTab::Channel* ColorAdjustmentTab::ChannelOf(int id) const {
  for (size_t n = 0; n < m_channels.size(); ++n) {
    const int slider = 1001 + 4 * static_cast<int>(n);
    if (id == slider || id == slider + 1) return &m_channels[n];
  }
  return nullptr;
}

// Takes the number from the slider, so the text rule must have moved it before this is called.
void ColorAdjustmentTab::WriteSliderValue(int id) {
  if (const Channel* channel = ChannelOf(id))
    (m_owner->GetColorAdapter().*channel->set)(channel->slider->GetValue(), false);
}

// The slider reports every step of a drag, so field and ticket follow it live.
void ColorAdjustmentTab::OnDraggingEachSlider(wxCommandEvent& event) {
  if (!m_ready) return;
  const Channel* const channel = ChannelOf(event.GetId());
  if (!channel) return;
  // SetValue, unlike ChangeValue, raises a text event. As m_ready is still true, OnTextChanged
  // runs in full and marks the adjustment as changed, which this handler does not do itself.
  channel->field->SetValue(wxString::Format("%d", channel->slider->GetValue()));
  WriteSliderValue(event.GetId());
}

void ColorAdjustmentTab::OnTextChanged(wxCommandEvent& event) {
  if (!m_ready) return;
  const Channel* const channel = ChannelOf(event.GetId());
  if (!channel) return;
  // The entry rule may call SetValue on the field, which would re-enter this handler. Typed "150"
  // becomes "100" in the field, and slider and ticket then get 100. A lone "-" counts as 0 but
  // stays in the field until focus leaves.
  m_ready = false;
  color_entry::ApplyEntryRule(channel->field, channel->slider);
  m_ready = true;
  WriteSliderValue(event.GetId());
  // Any edit of a tab counts as a change, whatever the values are.
  m_owner->GetColorAdapter().SetColorAdjustmentChanged(1);
}

void ColorAdjustmentTab::OnKillFocus(wxFocusEvent& event) {
  if (const Channel* const channel = ChannelOf(event.GetId())) color_entry::ZeroEmptyField(channel->field);
  // Lets the control's own focus handling go on, which text entries need.
  event.Skip();
}

// The property page scrolls instead of the tab: the section that owns the tab posts the scroll.
void ColorAdjustmentTab::OnMouseWheel(wxMouseEvent& event) { m_owner->GetEventHandler()->ProcessEvent(event); }
