/*
 * Connects the colour adjustment form to a ticket through m_adapter. UpdateProperties attaches the
 * ticket and copies its values into the controls; after that, a user's edit brings slider and
 * field into line, is written through the adapter and updates the changed flag. The CMYK and RGB
 * tabs live in the form's notebook and are refreshed along with the form. A new preset id in the
 * same ticket arrives as a key event and reloads the values. The shared flag m_ready tells the
 * edit handlers whether a change comes from the user or from the panel itself.
 */
#include "Color/QorvikColorAdjustmentProperties.h"

#include <algorithm>
#include <iterator>

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "AdjustmentEntry.h"
#include "Color/ColorAdjustmentTab.h"
#include "Color/QorvikColorAdjustment5_0.h"
#include "CustomControl/BaseWindows.h"
#include "CustomControl/SubPropertiesBrowserNotebook.h"
#include "Event/ViewEvents.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Preset/Preset_UI.h"

namespace {

constexpr int kColorAdjustmentPresetType = 16;
constexpr int kPresetListNotificationId = 1000023;
constexpr const char* kPresetIdKey = "ColorAdjustment/PresetID";

// The array is handed over without a count, so the closing null marks its end; new keys go before
// it.
const char* const kAdjustmentPresetKeys[] = {"ColorAdjustment/Correction/Red",
                                                  "ColorAdjustment/Correction/Green",
                                                  "ColorAdjustment/Correction/Blue",
                                                  "ColorAdjustment/Correction/Cyan",
                                                  "ColorAdjustment/Correction/Magenta",
                                                  "ColorAdjustment/Correction/Yellow",
                                                  "ColorAdjustment/Correction/Black",
                                                  "ColorAdjustment/ControlStrip",
                                                  "ColorAdjustment/Brightness",
                                                  "ColorAdjustment/Contrast",
                                                  "ColorAdjustment/Saturation",
                                                  "ColorAdjustment/SharpenBlur",
                                                  nullptr};

const WINDOW_LABEL_ENTRY kLabels[] = {
    {1002, "Apply color corrections to control strip"},
    {1003, "kColorCorrection"},
    {1006, "kBrightContrastSaturation"},
    {1019, "kSharpness"},
    {1023, "Blur"},
    {1024, "Sharpen"},
};

}  // namespace

// Command events climb from the form to this panel, so the ids here are the ones the form gives
// its controls. Update events are accepted with any id and filtered by key in OnKeyChanged.
wxBEGIN_EVENT_TABLE(QorvikColorAdjustmentProperties, SubPropertiesPanelBase)
  EVT_CHECKBOX(1002, QorvikColorAdjustmentProperties::OnControlStripChecked)
  EVT_SLIDER(1008, QorvikColorAdjustmentProperties::OnSliderChanged)
  EVT_SLIDER(1012, QorvikColorAdjustmentProperties::OnSliderChanged)
  EVT_SLIDER(1016, QorvikColorAdjustmentProperties::OnSliderChanged)
  EVT_SLIDER(1020, QorvikColorAdjustmentProperties::OnSliderChanged)
  EVT_TEXT(1009, QorvikColorAdjustmentProperties::OnTextChanged)
  EVT_TEXT(1013, QorvikColorAdjustmentProperties::OnTextChanged)
  EVT_TEXT(1017, QorvikColorAdjustmentProperties::OnTextChanged)
  EVT_TEXT(1021, QorvikColorAdjustmentProperties::OnTextChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikColorAdjustmentProperties::OnKeyChanged)
  EVT_RIGHT_DOWN(QorvikColorAdjustmentProperties::OnRightDown)
wxEND_EVENT_TABLE()

QorvikColorAdjustmentProperties::QorvikColorAdjustmentProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                                 const wxSize& size, int view)
    : SubPropertiesPanelBase(parent, id, pos, size), m_view(view) {
  SetLabel("QorvikColorAdjustmentProperties");
  m_form = new CQorvikColorAdjustment5_0(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  // Has to come before the steps below: it fills m_rows and m_notebook, which the focus binding
  // and CreateTabs use.
  InitializeDataMembers();
  // Before the tabs exist, so that each id finds the form's own control.
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  for (const ValueRow& row : m_rows)
    row.field->Bind(wxEVT_KILL_FOCUS, &QorvikColorAdjustmentProperties::OnKillFocus, this);
  CreateTabs();
  RegisterKeyListener(kPresetIdKey, this);
}

// Pairs with the registration at the end of the constructor, so that no key change is sent to a
// destroyed panel.
QorvikColorAdjustmentProperties::~QorvikColorAdjustmentProperties() { UnregisterKeyListener(kPresetIdKey, this); }

// Borrows the form's control pointers; the controls stay owned by their parent windows. The preset
// bar may be null, the other controls of the form are used without a test.
void QorvikColorAdjustmentProperties::InitializeDataMembers() {
  CQorvikColorAdjustment5_0& f = *m_form;
  m_presetBar = f.m_presetUI;
  m_controlStrip = f.m_controlStrip;
  m_notebook = f.m_notebook;
  // A row joins slider, field, setter and getter, so that loops can treat the four values alike.
  // The index must match the slider's id, 1008 + 4 * n, and the order of sliderLabels: sharpen is
  // row 3 and has slider 1020.
  m_rows[0] = {f.m_brightness, f.m_brightnessField, &ColorAdapter::SetBrightness, &ColorAdapter::GetBrightness};
  m_rows[1] = {f.m_contrast, f.m_contrastField, &ColorAdapter::SetContrast, &ColorAdapter::GetContrast};
  m_rows[2] = {f.m_saturation, f.m_saturationField, &ColorAdapter::SetSaturation, &ColorAdapter::GetSaturation};
  m_rows[3] = {f.m_sharpen, f.m_sharpenField, &ColorAdapter::SetSharpenBlur, &ColorAdapter::GetSharpenBlur};
  // The names that UI-automation tools read.
  const char* const sliderLabels[] = {"Slider_Brightness", "Slider_Contrast", "Slider_Saturation", "Slider_Sharpen"};
  for (size_t n = 0; n < std::size(m_rows); ++n) {
    m_rows[n].slider->SetLabel(sliderLabels[n]);
    // Four characters leave room for a sign and three digits, as in "-100".
    m_rows[n].field->SetMaxLength(4);
  }
  if (m_presetBar)
    m_presetBar->Init(kColorAdjustmentPresetType, kAdjustmentPresetKeys, "ColorAdjustment/PresetName", kPresetIdKey,
                      "ColorAdjustment/LastModifiedTime", "ColorAdjustment/CreatedTime", kPresetListNotificationId,
                      nullptr);
  // SetValidator keeps its own clone, so one local validator can serve the four fields. It filters
  // characters, not their order.
  wxTextValidator digits(wxFILTER_INCLUDE_CHAR_LIST);
  digits.SetCharIncludes("-0123456789");
  for (const ValueRow& row : m_rows) row.field->SetValidator(digits);
  // The section shows as off until a ticket is attached and its real state is read.
  NotifyFoldPanelChecked(false);
  f.m_brightnessIcon->SetBitmap(LoadColorIcon("ColorAdjBitmaps_23.png", wxBITMAP_TYPE_PNG));
  f.m_contrastIcon->SetBitmap(LoadColorIcon("ColorAdjBitmaps_24.png", wxBITMAP_TYPE_PNG));
  f.m_saturationIcon->SetBitmap(LoadColorIcon("ColorAdjBitmaps_25.png", wxBITMAP_TYPE_PNG));
}

// Adds one page per colour mode. The mode is also the index into tabs and titles, so the two modes
// must stay 0 and 1, and a further mode needs an entry in both arrays.
void QorvikColorAdjustmentProperties::CreateTabs() {
  if (!m_notebook) return;
  ColorAdjustmentTab** const tabs[] = {&m_cmykTab, &m_rgbTab};
  const char* const titles[] = {"CMYK", "kRGB"};
  for (int mode = ColorAdjustmentTab::kCmyk; mode <= ColorAdjustmentTab::kRgb; ++mode) {
    auto* const page = new wxVarnockPanel(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                          wxPanelNameStr, false);
    page->SetBackgroundColour(GetBackgroundColour());
    auto* const pageSizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(pageSizer);
    *tabs[mode] =
        new ColorAdjustmentTab(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, mode, this);
    pageSizer->Add(*tabs[mode], 1, wxEXPAND);
    // Inserting at the current count appends, so the page order follows the modes and selection 0
    // below is the CMYK page.
    m_notebook->InsertPage(m_notebook->GetPageCount(), page, TranslateKey(titles[mode]),
                           mode == ColorAdjustmentTab::kCmyk, wxNotebook::NO_IMAGE, nullptr, false);
  }
  m_notebook->SetSelection(0);
  // The toolkit's rows are taller than the form's design height: the notebook grows to the
  // tabs' best size.
  wxSize pages(0, 0);
  // IncTo keeps the larger of each dimension: best sizes of 360 x 150 and 350 x 180 give 360 x
  // 180, enough for either page.
  for (size_t page = 0; page < m_notebook->GetPageCount(); ++page)
    pages.IncTo(m_notebook->GetPage(page)->GetBestSize());
  const wxSize needed = m_notebook->CalcSizeFromPage(pages);
  // The minimum height can grow but not shrink: with 141 set by the form, a needed height of 200
  // gives 200, while 120 leaves 141. The width is not touched.
  m_notebook->SetMinSize(wxSize(m_notebook->GetMinSize().x, std::max(m_notebook->GetMinSize().y, needed.y)));
  if (m_form->m_notebookRow) m_form->m_notebookRow->Layout();
  m_form->Layout();
  m_form->GetSizer()->Fit(m_form);
}

// Updates the section's check mark alone, without loading the controls. It attaches the ticket
// itself, so it does not depend on an earlier UpdateProperties.
void QorvikColorAdjustmentProperties::RefreshFoldPanelState() {
  m_adapter.Attach(GetTicketType(), GetTicketId());
  NotifyFoldPanelChecked(m_adapter.IsColorAdjustmentActive() == 1);
}

void QorvikColorAdjustmentProperties::UpdateProperties() {
  m_adapter.Attach(GetTicketType(), GetTicketId());
  if (m_presetBar) m_presetBar->SetTicket(GetTicketType(), GetTicketId());
  // Held low while the controls are filled, so that the handlers do not write loaded values back
  // to the ticket as edits.
  m_ready = false;
  // Only exactly 1 counts as on; an absent key reads -1.
  const bool on = m_adapter.IsColorAdjustmentActive() == 1;
  NotifyFoldPanelChecked(on);
  EnableControls(on);
  LoadValues();
  m_ready = true;
  UpdateTabs();
}

// Switching on marks the ticket as changed even when every value is 0. The next edit of a row
// recomputes that flag from the actual values in WriteChanged.
void QorvikColorAdjustmentProperties::SetActive(bool active) {
  EnableControls(active);
  m_adapter.SetColorAdjustmentActive(active ? 1 : 0);
  m_adapter.SetColorAdjustmentChanged(active ? 1 : 0);
}

void QorvikColorAdjustmentProperties::EnableControls(bool on) {
  if (m_presetBar) m_presetBar->Enable(on);
  // The pages are disabled rather than the notebook itself, so the user can still switch tabs and
  // look at the values.
  if (m_notebook)
    for (size_t page = 0; page < m_notebook->GetPageCount(); ++page) m_notebook->GetPage(page)->Enable(on);
  m_controlStrip->Enable(on);
  for (const ValueRow& row : m_rows) {
    row.slider->Enable(on);
    row.field->Enable(on);
  }
}

// Copies the attached ticket into the controls. OnKeyChanged calls this without lowering m_ready,
// so it relies on setters that raise no event: ChangeValue instead of SetValue for the fields, and
// SetValue on slider and check box.
void QorvikColorAdjustmentProperties::LoadValues() {
  // Any value but 0 ticks this box, unlike the active flag, where only 1 counts.
  m_controlStrip->SetValue(m_adapter.GetControlStrip(false) != 0);
  for (const ValueRow& row : m_rows) {
    const int value = (m_adapter.*row.get)(false);
    row.slider->SetValue(value);
    row.field->ChangeValue(wxString::Format("%d", value));
  }
  wxString name;
  int presetId = -1;
  m_adapter.GetColorAdjustmentPreset(name, presetId);
  if (m_presetBar) m_presetBar->SelectPresetById(presetId);
}

void QorvikColorAdjustmentProperties::UpdateTabs() {
  if (m_cmykTab) m_cmykTab->UpdateProperties();
  if (m_rgbTab) m_rgbTab->UpdateProperties();
}

// Reads the slider positions, not the fields or the ticket, so a slider must hold its new value
// before WriteChanged is called. A tab that does not exist counts as unadjusted.
bool QorvikColorAdjustmentProperties::HasAdjustment() const {
  for (const ValueRow& row : m_rows)
    if (row.slider->GetValue() != 0) return true;
  return (m_cmykTab && m_cmykTab->HasAdjustment()) || (m_rgbTab && m_rgbTab->HasAdjustment());
}

// Maps a slider's or field's id to its row: 1016 and 1017 both give n = 2, saturation. Ids in
// between, such as 1010 of a percent sign, give null.
const QorvikColorAdjustmentProperties::ValueRow* QorvikColorAdjustmentProperties::RowOf(int id) const {
  for (size_t n = 0; n < std::size(m_rows); ++n) {
    const int slider = 1008 + 4 * static_cast<int>(n);
    if (id == slider || id == slider + 1) return &m_rows[n];
  }
  return nullptr;
}

// The value comes from the slider even when the id is the field's, so the slider has to be in step
// first. An unknown id writes nothing.
void QorvikColorAdjustmentProperties::WriteSliderValue(int id) {
  if (const ValueRow* row = RowOf(id)) (m_adapter.*row->set)(row->slider->GetValue(), false);
}

// Unlike the tabs, the section's own rows count as a change only while something is adjusted.
void QorvikColorAdjustmentProperties::WriteChanged() { m_adapter.SetColorAdjustmentChanged(HasAdjustment() ? 1 : 0); }

void QorvikColorAdjustmentProperties::OnControlStripChecked(wxCommandEvent&) {
  if (!m_ready) return;
  // Lowered during the write, so that an event it causes cannot come back into the handlers.
  m_ready = false;
  m_adapter.SetControlStrip(m_controlStrip->GetValue() ? 1 : 0, false);
  m_ready = true;
}

// The slider reports every step of a drag, so field and ticket follow it live.
void QorvikColorAdjustmentProperties::OnSliderChanged(wxCommandEvent& event) {
  if (!m_ready) return;
  const ValueRow* const row = RowOf(event.GetId());
  if (!row) return;
  // Unlike ChangeValue, SetValue raises a text event, so OnTextChanged runs for the same row
  // before this call returns.
  row->field->SetValue(wxString::Format("%d", row->slider->GetValue()));
  WriteSliderValue(event.GetId());
  WriteChanged();
}

void QorvikColorAdjustmentProperties::OnTextChanged(wxCommandEvent& event) {
  if (!m_ready) return;
  const ValueRow* const row = RowOf(event.GetId());
  if (!row) return;
  // The entry rule gets both controls; with the flag low, a change it makes to either does not
  // re-enter the handlers. The write follows once the two are settled.
  m_ready = false;
  color_entry::ApplyEntryRule(row->field, row->slider);
  m_ready = true;
  WriteSliderValue(event.GetId());
  WriteChanged();
}

// Bound to each field directly in the constructor, because focus events do not climb to parent
// windows. Skip lets the native control finish its own focus handling.
void QorvikColorAdjustmentProperties::OnKillFocus(wxFocusEvent& event) {
  if (const ValueRow* const row = RowOf(event.GetId())) color_entry::ZeroEmptyField(row->field);
  event.Skip();
}

// A preset chosen in the preset bar is merged into the ticket; its id change brings it here.
void QorvikColorAdjustmentProperties::OnKeyChanged(wxCommandEvent& event) {
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&event);
  if (!update || update->GetKey() != kPresetIdKey) return;
  // The same key can change in another ticket, so both type and id must match the one shown here.
  if (update->GetTicketType() != GetTicketType() || update->GetTicketId() != GetTicketId()) return;
  LoadValues();
  UpdateTabs();
}
