// The export and output settings of the connection page: export folder and share, naming,
// profiles, compression, resolution, visual correction and speed options.
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/ConnectionAdapter.h"
#include "Adapter/ConnectionHelper.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Connection/ConnectionTexts.h"
#include "Connection/DeviceConnectionProperties.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/BaseWindows.h"
#include "CustomControl/Button.h"
#include "CustomControl/Labels.h"
#include "HelperClass/Md5.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "Quillet/Quillet.h"
#include "QorvikHelperClass/FileNameGeneratorClientQorvik.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "platform/network_names.h"

namespace {

// Used when the ticket holds 0 and when the resolution does not apply.
constexpr int kDefaultResolution = 300;
// For this manufacturer the resolution row is hidden, whatever the printer type.
constexpr int kManufacturerWithoutResolution = 26;

bool IsLocalServer() { return CLoginApp::GetInstance()->IsLocalServer(); }

// These types get the colour, resolution and compression controls; for other types those controls
// are hidden.
bool IsKnownPrinterType(int type) { return type == 5 || type == 7 || type == 8 || type == 15; }

}  // namespace

// Fills the export part of the page from the device ticket. With write set, the folder shown is
// also stored in the ticket, which turns the fallback folder into a real setting; without it the
// folder is only displayed.
void DeviceConnectionProperties::UpdateExportSettingsModule(bool write) {
  CConnectionAdapter adapter(GetTicketId());
  const int printerType = adapter.GetPrinterType();
  const bool fileOutput = adapter.IsPrinterFileOutputSupported();
  const int portType = adapter.GetPortType();
  // A JDF device counts as exporting only while the URL port is in use and it supports network or
  // JDF export.
  const bool jdfExport =
      portType == kPortUrl && (adapter.IsNetworkExportSupported() || adapter.IsJDFExportSupported());
  const bool local = IsLocalServer();
  // Printer type 7 needs the port type kPortFile itself: on kPortProduction its export settings
  // are switched off even if file output is supported.
  if ((!fileOutput && !jdfExport) || (printerType == 7 && portType != kPortFile)) {
    DisableExportSettings();
  } else {
    const bool filePort = portType == kPortProduction || portType == kPortProductionAlt || portType == kPortFile;
    m_exportFolderSelectButton->Enable(local && (filePort || jdfExport));
    m_exportFolderLabel->Enable(local);
    m_exportFolderText->Enable(local);
    m_namingCombo->Enable(true);

    const wxString folder = StartFolder();
    QLOG(4, "DeviceConnectionProperties::UpdateExportSettingsModule: export path is %s", folder.utf8_str().data());
    const bool network = adapter.IsNetworkExportSupported();
    m_form->m_exportTargetSizer->Show(m_form->m_shareCredentialsSizer, network);
    m_form->m_shareCredentialsSizer->ShowItems(network);
    // Without network export the folder can only be chosen with the select button.
    m_exportFolderText->SetEditable(network);
    m_exportFolderText->SetToolTip(folder);
    UpdateShareCredentials(folder);
    if (write) {
      // SetValue raises a text event and ChangeValue does not. The folder is stored explicitly on
      // the next line, so storing it does not depend on a handler.
      m_exportFolderText->SetValue(folder);
      WriteExportFolder(folder);
    } else {
      m_exportFolderText->ChangeValue(folder);
    }

    // This has to come before the updates below, because they take the enabled state it sets as
    // their input. In the other order they would follow the state of the printer shown before.
    ShowExportControls(printerType);
    m_keepInputResolutionCheck->SetValue(adapter.GetKeepInputResolution());
    UpdateDeviceLinkProfileChoice(m_useDeviceLinkedProfilesCheck->IsEnabled());
    UpdatePrinterProfileChoice(m_printerProfileChoice->IsEnabled());
    // Asks for the printer type and not for IsEnabled, as the compression list applies to all four
    // known types.
    UpdateCompressionChoice(IsKnownPrinterType(printerType));
    m_resolutionLabel->Enable(m_resolutionSpin->IsEnabled());
    m_resolutionUnitLabel->Enable(m_resolutionSpin->IsEnabled());

    // Printer type 8 is shown half its stored value: 1440 appears as 720. A stored 0 is replaced
    // before the halving, so it appears as 150 for type 8 and as 300 for the others. If the spin
    // is disabled, the ticket is not read and 300 is shown.
    int resolution = kDefaultResolution;
    if (m_resolutionSpin->IsEnabled()) {
      resolution = adapter.GetResolution();
      if (resolution == 0) resolution = kDefaultResolution;
      if (printerType == 8) resolution /= 2;
    }
    m_resolutionSpin->ChangeValue(static_cast<double>(resolution));

    UpdateNamingChoices();
    m_namingImageButton->Enable(true);
    m_namingImageButton->SetToolTip(T("kClient_Naming_Convention_Help"));
  }
  // Runs whether or not the export settings apply. The else branch removes a path left from an
  // earlier port type.
  if (adapter.IsPrinterUrlPortSupported() && portType == kPortUrl) {
    ShowJDFListenerPath();
  } else {
    m_exportPathText->SetLabel(wxEmptyString);
    m_exportPathText->UnsetToolTip();
  }
}

// The colour and resolution controls that apply to the printer type.
void DeviceConnectionProperties::ShowExportControls(int printerType) {
  const bool known = IsKnownPrinterType(printerType);
  // Controls hidden for another printer type come back for the known ones.
  for (wxWindow* w : std::initializer_list<wxWindow*>{
           m_useDeviceLinkedProfilesCheck, m_printerProfileChoice, m_resolutionSpin, m_compressionChoice,
           m_keepInputResolutionCheck, m_deviceLinkProfileLabel, m_deviceLinkProfileChoice, m_printerProfileLabel,
           m_compressionLabel, m_resolutionLabel, m_resolutionUnitLabel, m_visualCorrectionChoice,
           m_visualCorrectionLabel})
    w->Show(known);
  // Hiding is not enough here: UpdateExportSettingsModule reads IsEnabled of the profile choice
  // and the spin next, and would otherwise treat them as usable.
  if (!known) {
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_useDeviceLinkedProfilesCheck, m_printerProfileChoice,
                                                        m_resolutionSpin, m_compressionChoice,
                                                        m_keepInputResolutionCheck})
      w->Enable(false);
    return;
  }
  // Type 5 gets every control. Type 8 goes without both profile settings, type 15 without device
  // link profiles and the keep-resolution box, and type 7 is left with compression alone.
  m_useDeviceLinkedProfilesCheck->Enable(printerType == 5);
  m_printerProfileChoice->Enable(printerType == 5 || printerType == 15);
  m_resolutionSpin->Enable(printerType != 7);
  m_compressionChoice->Enable(true);
  m_keepInputResolutionCheck->Enable(printerType != 7);
  if (printerType == 15) m_keepInputResolutionCheck->Hide();
  // The spin is hidden but keeps its enabled state, so its value is still loaded from the ticket.
  if (CConnectionAdapter(GetTicketId()).GetManufacturerID() == kManufacturerWithoutResolution) {
    m_resolutionLabel->Hide();
    m_resolutionUnitLabel->Hide();
    m_resolutionSpin->Hide();
  }
}

// The state for a device without export settings: controls off and the shown values back at
// neutral ones. The ticket is not written here.
void DeviceConnectionProperties::DisableExportSettings() {
  for (wxWindow* w : std::initializer_list<wxWindow*>{
           m_exportFolderSelectButton, m_exportFolderLabel, m_useDeviceLinkedProfilesCheck, m_deviceLinkProfileLabel,
           m_deviceLinkProfileChoice, m_printerProfileLabel, m_printerProfileChoice, m_compressionLabel,
           m_compressionChoice, m_resolutionLabel, m_resolutionUnitLabel, m_keepInputResolutionCheck, m_namingCombo,
           m_namingImageButton})
    w->Enable(false);
  m_deviceLinkProfileChoice->Clear();
  // ChangeValue raises no text event, so blanking the field does not store an empty folder in the
  // ticket.
  m_exportFolderText->ChangeValue(wxEmptyString);
  m_resolutionSpin->ChangeValue(static_cast<double>(kDefaultResolution));
  m_resolutionSpin->Enable(false);
}

void DeviceConnectionProperties::EnableExportFolderControls(bool enable) {
  // Other printer types have these controls set by UpdateExportSettingsModule, so the call does
  // nothing for them.
  if (CConnectionAdapter(GetTicketId()).GetPrinterType() != 7) return;
  for (wxWindow* w : std::initializer_list<wxWindow*>{m_exportFolderSelectButton, m_exportFolderLabel,
                                                      m_exportFolderText, m_compressionChoice, m_namingCombo})
    w->Enable(enable);
}

// --- export folder and share -------------------------------------------------------------------

wxString DeviceConnectionProperties::StartFolder() {
  // The ticket's own folder wins and the general export folder is the fallback. Reading it does
  // not store the fallback; that takes WriteExportFolder.
  const wxString folder = CConnectionAdapter(GetTicketId()).GetOutputFilePath();
  return folder.empty() ? ConnectionHelper().GetExportFolder() : folder;
}

void DeviceConnectionProperties::WriteExportFolder(const wxString& folder) {
  CConnectionAdapter(GetTicketId()).SetOutputFilePath(folder);
}

// Stores the folder as typed, then updates the share fields. UpdateShareCredentials may replace
// the shown text with the path's universal name, and does so with ChangeValue so that this handler
// is not entered again.
void DeviceConnectionProperties::OnExportFolderChanged(wxCommandEvent&) {
  const wxString folder = m_exportFolderText->GetValue();
  m_exportFolderText->SetToolTip(folder);
  WriteExportFolder(folder);
  UpdateShareCredentials(folder);
}

void DeviceConnectionProperties::OnSelectExportFolder(wxCommandEvent&) {
  const wxString start = StartFolder();
  wxString folder = ShowDirectorySelector(T("kSelectExportFolder"), start, 0, wxDefaultPosition, this);
  // An empty answer means that no folder was picked, and the starting folder is kept. A picked one
  // gets forward slashes, so D:\Out\Jobs becomes D:/Out/Jobs.
  if (folder.empty()) folder = start;
  else folder.Replace("\\", "/");
  m_exportFolderText->SetToolTip(folder);
  // The text is changed without an event, so the handler stores the folder itself below.
  m_exportFolderText->ChangeValue(folder);
  UpdateShareCredentials(folder);
  WriteExportFolder(folder);
}

// Reloads the user name and password from the ticket and decides whether they apply to the folder.
// Callers must store an edit first, or the old value comes back into the field.
void DeviceConnectionProperties::UpdateShareCredentials(wxString folder) {
  CConnectionAdapter adapter(GetTicketId());
  std::string password;
  // A password that cannot be decoded is shown as empty, not as whatever part of it the decoder
  // produced.
  if (!DecodeScrambledPassword(adapter.GetPassword().utf8_string(), password)) password.clear();
  m_shareTestStatusLabel->SetLabel(wxEmptyString);
  m_userNameText->ChangeValue(adapter.GetUserName());
  m_passwordText->ChangeValue(wxString::FromUTF8(password));
  // If the platform knows a universal name for the path, the field shows that name instead.
  const auto universal = platform::UniversalName(folder.utf8_string());
  if (universal) m_exportFolderText->ChangeValue(wxString::FromUTF8(*universal));
  // A folder is on the network if it has a universal name or starts with two slashes of either
  // kind: //host/jobs qualifies by its text, D:/jobs only through a universal name.
  const bool network = universal.has_value() || folder.StartsWith("//") || folder.StartsWith("\\\\");
  // Credentials and the share test need both a network folder and a local server.
  const bool enable = IsLocalServer() && network;
  m_userNameText->Enable(enable);
  m_passwordText->Enable(enable);
  m_testShareButton->Enable(enable);
}

void DeviceConnectionProperties::OnUserNameChanged(wxCommandEvent&) {
  // Stored before the refresh, because UpdateShareCredentials reads the name back from the ticket
  // and would otherwise undo the typing.
  CConnectionAdapter(GetTicketId()).SetUserName(m_userNameText->GetValue());
  UpdateShareCredentials(m_exportFolderText->GetValue());
}

// The server reads the scrambled form; the typed text never reaches a ticket or a log.
void DeviceConnectionProperties::OnPasswordChanged(wxCommandEvent&) {
  std::string scrambled;
  // If the text cannot be encoded, the password already in the ticket stays.
  if (!EncodeScrambledPassword(m_passwordText->GetValue().utf8_string(), scrambled)) return;
  CConnectionAdapter(GetTicketId()).SetPassword(wxString::FromUTF8(scrambled));
}

// --- naming ------------------------------------------------------------------------------------

void DeviceConnectionProperties::UpdateNamingChoices() {
  const wxString pattern = CConnectionAdapter(GetTicketId()).GetFileOutputNaming();
  // The list is rebuilt only if the stored pattern is not in it. The search ignores case. After
  // clearing, the defaults are added and the stored pattern goes last, unless it is one of them.
  if (m_namingCombo->FindString(pattern, false) == wxNOT_FOUND) {
    std::vector<wxString> patterns;
    ConnectionHelper::GetDefaultFileNamingPatterns(patterns);
    m_namingCombo->Clear();
    for (const wxString& p : patterns) m_namingCombo->Append(p);
    // A default pattern is listed once.
    if (m_namingCombo->FindString(pattern, false) == wxNOT_FOUND) m_namingCombo->Append(pattern);
  }
  // Set last, since clearing the list can also clear the text.
  m_namingCombo->SetValue(pattern);
  UpdateNamingExample(wxEmptyString);
}

void DeviceConnectionProperties::UpdateNamingExample(wxString pattern) {
  // An empty argument means the pattern now in the combo box, which is how UpdateNamingChoices
  // asks for a refresh.
  if (pattern.empty()) pattern = m_namingCombo->GetValue();
  wxString name = CFileNameGeneratorClientQorvik(GetTicketType(), GetTicketId()).GenerateOutputFileName(pattern);
  // A pattern that yields no name is shown as two dashes, so the example line does not look cut
  // off.
  if (name.empty()) name = "--";
  const wxString text = T("Example") + ": " + name;
  m_namingExampleText->SetLabel(text);
  m_namingExampleText->SetToolTip(text);
}

void DeviceConnectionProperties::OnNamingSelected(wxCommandEvent& event) {
  // While the page is not ready, events are ignored, so filling the combo box cannot overwrite the
  // stored pattern.
  if (!m_controlsReady) return;
  UpdateNamingExample(event.GetString());
  CConnectionAdapter(GetTicketId()).SetFileOutputNaming(event.GetString());
}

void DeviceConnectionProperties::OnNamingTextChanged(wxCommandEvent&) {
  if (!m_controlsReady) return;
  // Typed text is read from the combo box, while a selection is taken from its event.
  const wxString pattern = m_namingCombo->GetValue();
  UpdateNamingExample(pattern);
  CConnectionAdapter(GetTicketId()).SetFileOutputNaming(pattern);
}

// --- profiles, compression, resolution ---------------------------------------------------------

void DeviceConnectionProperties::UpdateDeviceLinkProfileChoice(bool enable) {
  m_deviceLinkProfileChoice->Clear();
  m_deviceLinkProfileLabel->Enable(enable);
  // When the setting does not apply, the list shows a single "none" entry and the box is unticked.
  // The profile in the ticket is left alone.
  if (!enable) {
    m_deviceLinkProfileChoice->Append(T("kNone"));
    m_deviceLinkProfileChoice->SetSelection(0);
    m_useDeviceLinkedProfilesCheck->SetValue(false);
    m_deviceLinkProfileLabel->Enable(false);
    m_deviceLinkProfileChoice->Enable(false);
    return;
  }
  std::vector<wxString> names, paths, profiles;
  ConnectionHelper().GetDeviceLinkProfiles(names, paths);
  // The enabled list holds profiles only: the check box says whether one is used.
  for (const wxString& name : names)
    if (name != "kNone" && name != T("kNone")) profiles.push_back(name);
  FillChoice(m_deviceLinkProfileChoice, profiles);
  const wxString current = CConnectionAdapter(GetTicketId()).GetDeviceLinkProfile();
  // A profile name in the ticket is what ticks the box; there is no separate flag for it.
  const bool used = !current.empty();
  m_useDeviceLinkedProfilesCheck->SetValue(used);
  m_deviceLinkProfileLabel->Enable(used);
  m_deviceLinkProfileChoice->Enable(used);
  // The stored name is looked up without regard to case. If it is not in the list, the first
  // profile is selected on the page, but the ticket changes only once the user does something.
  const int index = used ? m_deviceLinkProfileChoice->FindString(current, false) : wxNOT_FOUND;
  if (index != wxNOT_FOUND) m_deviceLinkProfileChoice->SetSelection(index);
  else if (!m_deviceLinkProfileChoice->IsEmpty()) m_deviceLinkProfileChoice->SetSelection(0);
}

void DeviceConnectionProperties::OnUseDeviceLinkedProfilesChecked(wxCommandEvent&) {
  const bool on = m_useDeviceLinkedProfilesCheck->GetValue();
  m_deviceLinkProfileLabel->Enable(on);
  m_deviceLinkProfileChoice->Enable(on);
  CConnectionAdapter adapter(GetTicketId());
  // Ticking the box takes the selected profile at once. With an empty list nothing is selected,
  // and the path is cleared as if the box were unticked.
  if (on && m_deviceLinkProfileChoice->GetSelection() != wxNOT_FOUND)
    adapter.SetDeviceLinkProfile(m_deviceLinkProfileChoice->GetStringSelection());
  else
    adapter.SetDeviceLinkProfilePath(wxEmptyString);
}

void DeviceConnectionProperties::OnDeviceLinkProfileChanged(wxCommandEvent&) {
  CConnectionAdapter adapter(GetTicketId());
  if (m_useDeviceLinkedProfilesCheck->GetValue())
    adapter.SetDeviceLinkProfile(m_deviceLinkProfileChoice->GetStringSelection());
  else
    adapter.SetDeviceLinkProfilePath(wxEmptyString);
}

void DeviceConnectionProperties::UpdatePrinterProfileChoice(bool enable) {
  m_printerProfileChoice->Clear();
  m_printerProfileChoice->Enable(enable);
  m_printerProfileLabel->Enable(enable);
  // A disabled choice stays empty, unlike the device link and compression choices, which show
  // "none".
  if (!enable) return;
  CConnectionAdapter adapter(GetTicketId());
  std::vector<wxString> names, paths;
  std::vector<int> colourSpaces;
  adapter.GetReferenceProfiles(names, colourSpaces, paths);
  // Entries carry their colour space as id. If the stored profile is not among them, nothing is
  // selected.
  FillChoiceWithIds(m_printerProfileChoice, names, colourSpaces);
  const int index = m_printerProfileChoice->FindString(adapter.GetPaperProfile(), false);
  if (index != wxNOT_FOUND) m_printerProfileChoice->SetSelection(index);
}

void DeviceConnectionProperties::OnPrinterProfileChanged(wxCommandEvent&) {
  // Without a selection the string would be empty and would replace the stored profile.
  if (m_printerProfileChoice->GetSelection() == wxNOT_FOUND) return;
  CConnectionAdapter(GetTicketId()).SetPaperProfile(m_printerProfileChoice->GetStringSelection());
}

void DeviceConnectionProperties::UpdateCompressionChoice(bool enable) {
  m_compressionChoice->Clear();
  m_compressionLabel->Enable(enable);
  // The placeholder is added without client data, and OnCompressionChanged relies on that to tell
  // it from a real entry.
  if (!enable) {
    m_compressionChoice->Append(T("kNone"));
    m_compressionChoice->SetSelection(0);
    return;
  }
  CConnectionAdapter adapter(GetTicketId());
  std::vector<int> codes;
  std::vector<wxString> names;
  adapter.GetCompressionTypes(codes, names);
  FillChoiceWithIds(m_compressionChoice, names, codes);
  SelectChoiceById(m_compressionChoice, adapter.GetOutputCompression());
}

void DeviceConnectionProperties::OnCompressionChanged(wxCommandEvent&) {
  const int index = m_compressionChoice->GetSelection();
  // Code 1 is stored if nothing is selected or the entries have no client data.
  int code = 1;
  if (index != wxNOT_FOUND && m_compressionChoice->HasClientUntypedData())
    code = static_cast<int>(reinterpret_cast<intptr_t>(m_compressionChoice->GetClientData(index)));
  CConnectionAdapter(GetTicketId()).SetOutputCompression(code);
}

void DeviceConnectionProperties::OnResolutionChanged(wxCommandEvent&) {
  if (!m_controlsReady) return;
  double value = m_resolutionSpin->GetValue();
  // Typed values are brought into the control's range before they are stored, and the field is
  // corrected only if that changed something.
  if (value > m_resolutionSpin->GetMax()) value = m_resolutionSpin->GetMax();
  if (value < m_resolutionSpin->GetMin()) value = m_resolutionSpin->GetMin();
  if (value != m_resolutionSpin->GetValue()) m_resolutionSpin->ChangeValue(value);
  CConnectionAdapter adapter(GetTicketId());
  // Undoes the halving done for display: for printer type 8 a shown 720 is stored as 1440.
  adapter.SetResolution(adapter.GetPrinterType() == 8 ? value * 2 : value);
}

// --- visual correction, keep resolution, speed -------------------------------------------------

void DeviceConnectionProperties::FillVisualCorrectionChoice() {
  std::vector<wxString> names, paths;
  ConnectionHelper().GetVisualLinearizations(names, paths);
  FillChoice(m_visualCorrectionChoice, names);
  // The "none" entry is put first if the list lacks it. UpdateVisualCorrectionChoice selects it
  // for a device without a correction, so the list has to be filled before that call.
  if (m_visualCorrectionChoice->FindString(T("kNone"), true) == wxNOT_FOUND)
    m_visualCorrectionChoice->Insert(T("kNone"), 0);
}

// This can hide the controls but does not show them again; ShowExportControls does that for the
// known printer types. It therefore has to run after ShowExportControls, or the controls would
// reappear.
void DeviceConnectionProperties::UpdateVisualCorrectionChoice() {
  CConnectionAdapter adapter(GetTicketId());
  const int printerType = adapter.GetPrinterType();
  // The printer's port types are a bit mask, so one production bit is enough, whatever other ports
  // the printer has.
  if (printerType == 15 || (adapter.GetPrinterPortType() & (kPortProduction | kPortProductionAlt))) {
    m_visualCorrectionChoice->Hide();
    m_visualCorrectionLabel->Hide();
  }
  const bool enable = printerType == 5 || printerType == 8;
  m_visualCorrectionChoice->Enable(enable);
  m_visualCorrectionLabel->Enable(enable);
  const wxString correction = adapter.GetVisualCorrection();
  // An empty setting is looked up as the translated "none". A name that is not listed leaves the
  // selection as it was.
  const int index = m_visualCorrectionChoice->FindString(correction.empty() ? T("kNone") : correction, false);
  if (index != wxNOT_FOUND) m_visualCorrectionChoice->SetSelection(index);
}

void DeviceConnectionProperties::OnVisualCorrectionChanged(wxCommandEvent&) {
  CConnectionAdapter(GetTicketId()).SetVisualCorrection(m_visualCorrectionChoice->GetStringSelection());
}

void DeviceConnectionProperties::OnKeepInputResolutionChecked(wxCommandEvent&) {
  CConnectionAdapter(GetTicketId()).SetKeepInputResolution(m_keepInputResolutionCheck->GetValue() ? 1 : 0);
}

void DeviceConnectionProperties::UpdateSpeedOptions() {
  CConnectionAdapter adapter(GetTicketId());
  const bool ripAndPrint = adapter.HasPortType();
  const bool direction = adapter.IsPrintDirectionSupported();
  // With feature 6 supported the direction box is hidden even if the printer can change direction.
  // If rip-and-print is not available either, the title row goes too.
  const bool feature = SupportedFeatureAdapter().IsFeature6Supported();
  m_form->m_speedTitleSizer->ShowItems(ripAndPrint || (direction && !feature));
  m_ripAndPrintOnTheFlyCheck->Show(ripAndPrint);
  m_printBidirectionalCheck->Show(direction && !feature);
  if (ripAndPrint) m_ripAndPrintOnTheFlyCheck->SetValue(adapter.IsRipAndPrint());
  if (direction) m_printBidirectionalCheck->SetValue(adapter.IsPrintBidirectional());
}

void DeviceConnectionProperties::OnPrintBidirectionalChecked(wxCommandEvent&) {
  // The stored value is the reverse of the tick: bidirectional is 0 and one direction is 1.
  CConnectionAdapter(GetTicketId()).SetPrintDirection(m_printBidirectionalCheck->GetValue() ? 0 : 1);
}

void DeviceConnectionProperties::OnRipAndPrintOnTheFlyChecked(wxCommandEvent&) {
  CConnectionAdapter(GetTicketId()).SetRipAndPrint(m_ripAndPrintOnTheFlyCheck->GetValue() ? 1 : 0);
}
