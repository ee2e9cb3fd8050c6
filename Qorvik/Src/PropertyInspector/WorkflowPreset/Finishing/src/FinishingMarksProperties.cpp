/*
 * Lets the user mark a job with either crop marks or cut marks, holding one child panel for each
 * and showing one at a time. A ticket change goes to both children, then picks the visible one
 * from what the ticket has active, while a click on a radio button also writes the choice by
 * activating one child and deactivating the other. Grommet marks complicate this where the device
 * does not offer both kinds: they then force the crop side. The shown-panel pointer, the radios
 * and the visibility of the children have to change together.
 */
#include "Finishing/FinishingMarksProperties.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "Adapter/ProductionAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "Finishing/CropMarksProperties.h"
#include "Finishing/CuttingProperties.h"
#include "Localization/TranslationDictionary.h"

namespace {

constexpr const char* kGrommetStateKey = "Edit/GrommetMark/PrintState";
const char* const kMarksListenedKeys[] = {kGrommetStateKey, nullptr};

// When this is false, cut marks and grommet marks exclude each other, which is what the warning
// and the forced return to the crop side depend on.
bool BothMarksOffered() { return SupportedFeatureAdapter().IsFeature7Supported(); }

// Selects the radio of the chosen side; a group is never left with none selected.
void Choose(wxRadioButton* crop, wxRadioButton* cut, bool cropChosen) { (cropChosen ? crop : cut)->SetValue(true); }

}  // namespace

wxBEGIN_EVENT_TABLE(CQorvikFinishingMarksProperties, SubPropertiesPanelBase)
  EVT_RADIOBUTTON(CQorvikFinishingMarksProperties::kCropRadioId, CQorvikFinishingMarksProperties::OnCropRadio)
  EVT_RADIOBUTTON(CQorvikFinishingMarksProperties::kCutRadioId, CQorvikFinishingMarksProperties::OnCutRadio)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, CQorvikFinishingMarksProperties::OnKeyChanged)
wxEND_EVENT_TABLE()

CQorvikFinishingMarksProperties::CQorvikFinishingMarksProperties(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& pos, const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("CQorvikFinishingMarksProperties");
  m_crop = new QorvikFinishingCropMarksProperties(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
  m_cut = new QorvikFinishingCuttingProperties(this, wxID_ANY, wxDefaultPosition, wxDefaultSize);
  m_shown = m_crop;
  m_cropRadio = new wxRadioButton(this, kCropRadioId, TranslateKey("Crop Marks"), wxDefaultPosition, wxDefaultSize, 0);
  m_cutRadio = new wxRadioButton(this, kCutRadioId, TranslateKey("Cut Marks"), wxDefaultPosition, wxDefaultSize, 0);

  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(0, 3);
  auto* const radios = new wxBoxSizer(wxHORIZONTAL);
  radios->Add(m_cropRadio, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  radios->Add(60, 0);
  radios->Add(m_cutRadio, 0, wxALIGN_CENTER_VERTICAL);
  sizer->Add(radios, 0, wxEXPAND);
  sizer->Add(0, 15);
  sizer->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND);
  sizer->Add(0, 10);
  // Both children stay in the sizer for good; a hidden one takes no space, so Show followed by
  // Layout is enough to swap them.
  sizer->Add(m_crop, 0, wxEXPAND);
  sizer->Add(m_cut, 0, wxEXPAND);
  SetSizer(sizer);
  Layout();
  // Until this is set, both radio handlers return without touching the ticket.
  m_handling = true;
  RegisterKeyListeners(kMarksListenedKeys, this);
}

CQorvikFinishingMarksProperties::~CQorvikFinishingMarksProperties() {
  UnregisterKeyListeners(kMarksListenedKeys, this);
}

// Asks the ticket the crop panel holds, so that panel must have its ticket before this is called.
bool CQorvikFinishingMarksProperties::GrommetMarksOn() {
  ProductionAdapter adapter;
  adapter.SetTicket(m_crop->GetTicketType(), m_crop->GetTicketId());
  return adapter.GetGrommetMarkPrintState() == 1;
}

bool CQorvikFinishingMarksProperties::EitherActive() { return m_crop->IsActiveInTicket() || m_cut->IsActiveInTicket(); }

// Both children get the ticket first, since the choice below queries them. Crop wins when both are
// active; with neither active the cut panel shows, unless grommet marks force crop.
void CQorvikFinishingMarksProperties::OnTicketChanged(int type, int id) {
  m_crop->SetTicket(type, id);
  m_cut->SetTicket(type, id);
  const bool crop = m_crop->IsActiveInTicket() || (!BothMarksOffered() && GrommetMarksOn());
  Select(crop);
}

void CQorvikFinishingMarksProperties::OnTicketIdListChanged(const std::vector<int>& ids) {
  m_crop->SetTicketIdList(ids);
  m_cut->SetTicketIdList(ids);
}

void CQorvikFinishingMarksProperties::OnModelSet(IModel* model) {
  m_crop->SetModel(model);
  m_cut->SetModel(model);
}

void CQorvikFinishingMarksProperties::RelayoutPanel() {
  m_crop->RelayoutPanel();
  m_cut->RelayoutPanel();
}

// Only displays a side: unlike SwitchTo it never calls SetActive, so loading a ticket does not
// alter which marks are active.
void CQorvikFinishingMarksProperties::Select(bool crop) {
  // The cast gives both branches a common base pointer; the two panel types have no conversion to
  // each other.
  m_shown = crop ? static_cast<SubPropertiesPanelBase*>(m_crop) : m_cut;
  SubPropertiesPanelBase* const panels[] = {m_crop, m_cut};
  for (SubPropertiesPanelBase* panel : panels)
    if (!panel->GetModel()) panel->SetModel(GetModel());
  m_crop->Show(crop);
  m_cut->Show(!crop);
  Choose(m_cropRadio, m_cutRadio, crop);
  Layout();
  RefreshFoldPanelState();
  PostRelayout();
}

// Activation comes before UpdateProperties, which enables the radios by asking the children
// whether either is active.
void CQorvikFinishingMarksProperties::SwitchTo(bool crop) {
  m_shown = crop ? static_cast<SubPropertiesPanelBase*>(m_crop) : m_cut;
  m_crop->Show(crop);
  m_crop->SetActive(crop);
  m_cut->Show(!crop);
  m_cut->SetActive(!crop);
  Layout();
  UpdateProperties();
  PostRelayout();
}

void CQorvikFinishingMarksProperties::RefreshFoldPanelState() {
  const bool either = EitherActive();
  m_cropRadio->Enable(either);
  m_cutRadio->Enable(either);
  NotifyFoldPanelChecked(either);
}

void CQorvikFinishingMarksProperties::UpdateProperties() {
  const bool either = EitherActive();
  m_cropRadio->Enable(either);
  m_cutRadio->Enable(either);
  m_shown->UpdateProperties();
}

// Only the visible child is switched, so turning the section on cannot activate both kinds of
// marks.
void CQorvikFinishingMarksProperties::SetActive(bool on) {
  m_cropRadio->Enable(on);
  m_cutRadio->Enable(on);
  m_shown->SetActive(on);
}

// The hidden panel is validated too, but the cut panel is not reached when the crop panel fails.
bool CQorvikFinishingMarksProperties::ValidateInput() { return m_crop->ValidateInput() && m_cut->ValidateInput(); }

void CQorvikFinishingMarksProperties::OnCropRadio(wxCommandEvent&) {
  if (m_handling) SwitchTo(true);
}

void CQorvikFinishingMarksProperties::OnCutRadio(wxCommandEvent&) {
  if (!m_handling) return;
  if (BothMarksOffered() || !GrommetMarksOn()) {
    SwitchTo(false);
    return;
  }
  CInfoPopup question(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), wxEmptyString,
                      TranslateKey("Enabling Cut Marks would disable Grommet Marks"), TranslateKey("Cancel"),
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "CInfoPopup");
  if (question.ShowModal() == kPopupOk) {
    SwitchTo(false);
    return;
  }
  // Any answer but OK lands here. The click has already moved the radio, while the panels and the
  // ticket are still on crop, so only the radio goes back.
  m_cropRadio->SetValue(true);
}

// Reacts to grommet marks being turned on locally for this ticket while cut is selected, and moves
// the display to crop without calling SetActive on either child.
void CQorvikFinishingMarksProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (!event || event->GetTicketId() != m_crop->GetTicketId() || BothMarksOffered()) return;
  if (event->GetKey() != kGrommetStateKey || event->IsFromServer()) return;
  if (!m_cutRadio->GetValue() || !GrommetMarksOn()) return;
  // Keeps the radio handlers quiet while the selection is changed from code.
  m_handling = false;
  m_cropRadio->SetValue(true);
  NotifyFoldPanelChecked(false);
  m_crop->Show();
  m_cut->Hide();
  // Must precede UpdateProperties, which refreshes whichever panel this points to.
  m_shown = m_crop;
  Layout();
  UpdateProperties();
  PostRelayout();
  m_handling = true;
}
