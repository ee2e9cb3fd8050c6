/*
 * Connects the colour management section to a ticket: two check boxes, a preset bar and two
 * buttons that open modal dialogs. UpdateProperties attaches one adapter to the ticket and another
 * to the current user's ticket, then RefreshControls copies the state into the controls. Clicks on
 * the check boxes are written straight back through the ticket's adapter. The controls are usable
 * only when the user's permission and the ticket's active flag both hold. Changes of the preset
 * arrive as key events in OnUpdateView and refresh the controls again.
 */
#include "Color/QorvikColorManagementProperties.h"

#include <iterator>
#include <vector>

#include <custom_control/ModalSeam.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Color/Qorvik_ColorManagement_5_0.h"
#include "ColorDlg/ColorMgmAdvancedSettingDlg.h"
#include "ColorDlg/ColorMgmSourceProfileViewDlg.h"
#include "Event/ViewEvents.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "Preset/Preset_UI.h"
#include "PropertiesBase/PropertyEvents.h"

namespace {

constexpr int kColorManagementPresetType = 18;
constexpr int kPresetNotificationId = 1000032;
constexpr int kOtherPresetNotificationId = 1000031;
constexpr int kRefreshListsId = 1000330;

// Passed to the preset bar without a count; the closing null marks the end, so new keys go before
// it.
const char* const kPresetKeys[] = {"CMM/ReferenceProfileCMYK",
                                   "CMM/RenderIntentCMYK",
                                   "CMM/ReferenceProfileRGB",
                                   "CMM/RenderIntentRGB",
                                   "CMM/ReferenceProfileGray",
                                   "CMM/RenderIntentGray",
                                   "CMM/UseEmbeddedProfileSource",
                                   "CMM/UseGrayVariation",
                                   "CMM/BlackPointCompensation",
                                   "CMM/DestinationProfile",
                                   "CMM/DestinationRenderintent",
                                   "CMM/GrayVariation",
                                   "CMM/LabCorrectionProfile",
                                   "CMM/ReferenceProfileCLR6",
                                   "CMM/RenderIntentCLR6",
                                   "CMM/SolidBlack",
                                   "CMM/SolidBlackLimit",
                                   "CMM/UseEmbeddedProfileDestination",
                                   "Workflow/ForceRGB",
                                   "Workflow/RGBAsGray",
                                   "CMM/UseFullGamut",
                                   "Preset/LastModifiedTime",
                                   "CMM/RenderIntentLAB",
                                   "CMM/ReferenceProfileLAB",
                                   "CMM/ChromaticAdaptation/LightingCondition",
                                   nullptr};

// Registration and removal both walk this one list up to its null, which keeps the two in step
// when a key is added.
const char* const kListenedKeys[] = {"CMM/PresetName",
                                     "System/ReferenceProfile/CMYK",
                                     "System/Linearisation/LAB",
                                     "System/Linearisation/Plate",
                                     "System/Linearisation/Visual",
                                     "System/ReferenceProfile/CLR5",
                                     "System/ReferenceProfile/CLR6",
                                     "System/ReferenceProfile/CLR7",
                                     "System/ReferenceProfile/CLR8",
                                     "System/ReferenceProfile/CLR9",
                                     "System/ReferenceProfile/CLRA",
                                     "System/ReferenceProfile/CLRB",
                                     "System/ReferenceProfile/CLRC",
                                     "System/ReferenceProfile/RGB",
                                     "System/ReferenceProfile/GRAY",
                                     "CMM/RenderIntentCMYK",
                                     "CMM/RenderIntentRGB",
                                     "CMM/RenderIntentLAB",
                                     "CMM/RenderIntentGray",
                                     "CMM/RenderIntentCLR6",
                                     "CMM/DestinationRenderintent",
                                     "System/Linearisation/SpotColor",
                                     "CMM/ReferenceProfileCMYK",
                                     "CMM/ReferenceProfileRGB",
                                     "CMM/ReferenceProfileLAB",
                                     "CMM/ReferenceProfileGray",
                                     "CMM/ReferenceProfileCLR6",
                                     "Output/Prn/Linearization/BPLPath",
                                     "CMM/DestinationProfile",
                                     "CMM/PresetID",
                                     nullptr};

const WINDOW_LABEL_ENTRY kColorManagementLabels[] = {
    {1002, "kEmbededProIfAvailable"},
    {1003, "k_Client_UseDynamicRendering"},
    {1004, "Manage Source Profiles"},
    {1005, "Advanced Settings"},
};

// The event types are taken at load, so the list is built at run time.
std::vector<int> EventIds() {
  // The list carries no count, so -1 closes it and must stay last.
  return {kOtherPresetNotificationId, kPresetNotificationId, wxEVT_REFRESH_LISTS, VT_EVT_SERVER_NOTIFICATION, -1};
}

// With no border the toolkit draws no frame: no title, no close box, nothing to move it by.
constexpr long kDialogStyle = wxDEFAULT_DIALOG_STYLE;

}  // namespace

// Update events come in under any id and are told apart by key in OnUpdateView, whereas a refresh
// of the lists is accepted under one id only.
wxBEGIN_EVENT_TABLE(QorvikColorManagementProperties, SubPropertiesPanelBase)
  EVT_CHECKBOX(1002, QorvikColorManagementProperties::OnUseEmbeddedProfileChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikColorManagementProperties::OnUpdateView)
  EVT_COMMAND(kRefreshListsId, wxEVT_REFRESH_LISTS, QorvikColorManagementProperties::OnRefreshLists)
  EVT_CHECKBOX(1003, QorvikColorManagementProperties::OnDynamicRenderingIntentChanged)
  EVT_RIGHT_DOWN(QorvikColorManagementProperties::OnRightDown)
  EVT_BUTTON(1005, QorvikColorManagementProperties::OnAdvancedSettings)
  EVT_BUTTON(1004, QorvikColorManagementProperties::OnManageSourceProfiles)
wxEND_EVENT_TABLE()

QorvikColorManagementProperties::QorvikColorManagementProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                                 const wxSize& size, int /*view*/)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("QorvikColorManagementProperties");
  m_form = new CQorvik_ColorManagement_5_0(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND, 0);
  SetSizer(sizer);
  // Runs once the form exists, because it takes the control pointers from it.
  InitializeDataMembers();
}

QorvikColorManagementProperties::~QorvikColorManagementProperties() {
  // Rebuilds the same list that was registered. The named vector keeps the array behind data()
  // alive during the call.
  const std::vector<int> events = EventIds();
  UnregisterFromEvents(events.data(), this);
  // Both registrations hold this panel's pointer, so both must be undone before the panel is gone.
  UnregisterKeyListeners(kListenedKeys, this);
}

// Borrows the form's controls, gives them their texts and signs up for notifications. The handlers
// stay disarmed until UpdateProperties has loaded a first ticket.
void QorvikColorManagementProperties::InitializeDataMembers() {
  m_handlersArmed = false;
  m_presetBar = m_form->m_presetUI;
  m_useEmbeddedCheck = m_form->m_useEmbeddedProfile;
  m_dynamicIntentCheck = m_form->m_dynamicRenderingIntent;
  m_sourceProfilesButton = m_form->m_sourceProfiles;
  m_advancedButton = m_form->m_advancedSettings;
  m_dynamicIntentCheck->SetLabel(TranslateKey("Dynamic rendering intent"));
  // The form may come without a preset bar, so each use of m_presetBar is tested; the check boxes
  // and buttons are used without a test.
  if (m_presetBar)
    m_presetBar->Init(kColorManagementPresetType, kPresetKeys, "CMM/PresetName", "CMM/PresetID",
                      "CMM/LastModifiedTime", "CMM/CreatedTime", kPresetNotificationId, "Preset/FactoryShipped");
  TranslateWindowLabels(this, kColorManagementLabels, static_cast<int>(std::size(kColorManagementLabels)));
  // Follows the translation because new texts change the sizes that the scrollable area is
  // computed from.
  FitInside();
  Refresh(true);
  // Registration comes last, so a notification cannot reach the panel before its control pointers
  // are set.
  const std::vector<int> events = EventIds();
  RegisterForEvents(events.data(), this);
  RegisterKeyListeners(kListenedKeys, this);
}

// Permission and active flag are combined: a user without permission sees disabled controls even
// on a ticket with colour management on. Both adapters must be attached beforehand, since both are
// read here.
void QorvikColorManagementProperties::EnableControls() {
  const bool allowed = m_userAdapter.GetColorManagementAllowed();
  const bool active = m_colorAdapter.IsColorManagementActive();
  const bool enabled = allowed && active;
  EnableChildren(enabled);
  m_dynamicIntentCheck->Enable(enabled);
  m_useEmbeddedCheck->Enable(enabled);
  m_sourceProfilesButton->Enable(enabled);
  m_advancedButton->Enable(enabled);
  if (m_presetBar) m_presetBar->Enable(enabled);
}

// The two switches read their values differently: any value but 0 ticks the embedded profile box,
// while the dynamic intent box needs exactly 1. A value of -1 would tick the first and not the
// second.
void QorvikColorManagementProperties::ShowSwitches() {
  m_useEmbeddedCheck->SetValue(m_colorAdapter.IsUseEmbeddedProfileSource() != 0);
  m_dynamicIntentCheck->SetValue(m_colorAdapter.IsUseFullGamut() == 1);
}

// Brings the check mark, the switches, the preset choice and the enabled state in line with the
// attached ticket. It attaches nothing itself, so UpdateProperties must have run first.
void QorvikColorManagementProperties::RefreshControls() {
  NotifyFoldPanelChecked(m_colorAdapter.IsColorManagementActive());
  ShowSwitches();
  wxString name;
  int presetId = -1;
  m_colorAdapter.GetColorManagementPreset(name, presetId);
  // The preset is chosen by id; the name is fetched along with it but not used here.
  if (m_presetBar) m_presetBar->SelectPresetById(presetId);
  EnableControls();
}

// Both adapters get their tickets before RefreshControls, which reads the switches from one and
// the permission from the other. In the opposite order the panel would show the previous ticket's
// state.
void QorvikColorManagementProperties::UpdateProperties() {
  if (m_presetBar) m_presetBar->SetTicket(GetTicketType(), GetTicketId());
  m_colorAdapter.Attach(GetTicketType(), GetTicketId());
  // The permission is the logged-in user's own, read from the model's current user ticket.
  IModel* const model = GetModel();
  // Without a model there is no current user to ask for, and -1 is passed as the ticket id.
  m_userAdapter.SetTicket(TT_USER, model ? model->GetCurrentUserTicketId() : -1);
  // Disarmed while the controls are filled, so that OnUseEmbeddedProfileChanged does not take a
  // loaded value for a click.
  m_handlersArmed = false;
  RefreshControls();
  m_handlersArmed = true;
}

void QorvikColorManagementProperties::SetActive(bool active) {
  // The flag is written first because EnableControls reads it back through the same adapter.
  // Switching on still leaves the user's permission to decide, while switching off disables the
  // children without asking.
  m_colorAdapter.SetColorManagementActive(active ? 1 : 0);
  if (active)
    EnableControls();
  else
    EnableChildren(false);
}

void QorvikColorManagementProperties::OnUseEmbeddedProfileChanged(wxCommandEvent&) {
  if (!m_handlersArmed) return;
  m_colorAdapter.SetUseEmbeddedProfileSource(m_useEmbeddedCheck->GetValue() ? 1 : 0);
}

// The toolkit raises no event when the panel sets the box, so only clicks arrive here.
void QorvikColorManagementProperties::OnDynamicRenderingIntentChanged(wxCommandEvent& event) {
  m_colorAdapter.SetUseFullGamut(event.IsChecked() ? 1 : 0);
}

void QorvikColorManagementProperties::OnUpdateView(wxCommandEvent& event) {
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&event);
  if (!update) return;
  const wxString& key = update->GetKey();
  // An id change matters only for the ticket shown here and reloads everything, the preset choice
  // included. A new name takes the lighter path below, and any other listened key passes through
  // without effect.
  if (key == "CMM/PresetID" && update->GetTicketType() == GetTicketType() && update->GetTicketId() == GetTicketId())
    RefreshControls();
  if (key == "CMM/PresetName") OnPresetNameChanged(update->GetTextValue());
}

// Refreshes the switches and the enabled state when a real preset name arrives that differs from
// the last one. The preset bar's own selection is left as it is.
void QorvikColorManagementProperties::OnPresetNameChanged(const wxString& name) {
  // The placeholders are compared in translated form, since the name arrives as display text in
  // the user's language.
  const bool ignored = name.empty() || name == TranslateKey("kNoPresetSelected") ||
                       name == TranslateKey("kTilingNoPresetsAvailable");
  if (!ignored && name != m_lastPresetName) {
    m_handlersArmed = false;
    ShowSwitches();
    EnableControls();
    m_handlersArmed = true;
  }
  // Remembered even when the name was ignored. The sequence "A", empty, "A" therefore refreshes
  // twice, whereas "A", "A" refreshes once.
  m_lastPresetName = name;
}

void QorvikColorManagementProperties::OnAdvancedSettings(wxCommandEvent&) {
  // The dialog is a local object, so it lives through the modal call and is destroyed when the
  // handler returns. It works on the adapter's ticket, so UpdateProperties must have attached one.
  CQorvikColorMgmAdvancedSettingDlg dialog(this, GetModel(), wxID_ANY, m_colorAdapter.GetTicketId(),
                                           ToUpperLocaleAware(TranslateKey("Advanced Settings")), wxDefaultPosition,
                                           wxDefaultSize, kDialogStyle, wxString());
  // Once its size is final: the base dialog centred it on the screen at its first size.
  dialog.CentreOnParent(wxBOTH);
  ShowModalDialog(dialog);
}

void QorvikColorManagementProperties::OnManageSourceProfiles(wxCommandEvent&) {
  // The title is translated first and put in capitals afterwards, because the lookup needs the key
  // in its original spelling.
  CQorvikColorMgmSourceProfileViewDlg dialog(this, GetModel(), wxID_ANY, m_colorAdapter.GetTicketId(),
                                             ToUpperLocaleAware(TranslateKey("Manage Source Profiles")),
                                             wxDefaultPosition, wxDefaultSize, kDialogStyle, wxString());
  // Once its size is final: the base dialog centred it on the screen at its first size.
  dialog.CentreOnParent(wxBOTH);
  ShowModalDialog(dialog);
}
