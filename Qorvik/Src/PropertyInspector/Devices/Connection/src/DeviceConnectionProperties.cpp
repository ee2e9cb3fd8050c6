/*
 * Shows and edits how a device is reached: system printer, port, IP network, JDF address or file
 * output. The controls belong to a form; this panel fills them from the device's ticket through
 * short-lived adapters, and the edit handlers write changes back to that ticket. One stored port
 * name serves the connection kinds in turn, so its meaning depends on the stored port type, and
 * code that switches the type must also set a fitting name. Tests register a key listener, send a
 * remote command and return; the answer arrives later in OnKeyChanged, which ends the request and
 * shows the result.
 */
#include "Connection/DeviceConnectionProperties.h"

#include <iterator>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Adapter/ConnectionAdapter.h"
#include "Adapter/ConnectionHelper.h"
#include "Adapter/SaveAdapter.h"
#include "Adapter/ServerInfoAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Connection/ConnectionTexts.h"
#include "Connection/ConnectionTypeRows.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/Button.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "HelperClass/RemoteCommand.h"
#include "HelperClass/TextHelpers.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "custom_control/ModalSeam.h"

namespace {

// Stands in wherever no usable host is stored: an empty name, or one starting with "http" that
// belongs to a JDF connection.
constexpr const char* kLocalAddress = "127.0.0.1";
constexpr int kDefaultRawPort = 9100;
// Counted in characters and applied by LimitAddress to the IP address field and the database host
// field alike.
constexpr size_t kMaxAddressLength = 258;
// PrinterTestMessage compares the version reported for a JDF device with this: 1.4 adds a "Not
// Supported" line to the answer, 1.5 does not.
constexpr double kMinSupportedJDFVersion = 1.5;
// The key strings are compared as they stand with the keys arriving in OnKeyChanged, so their
// spelling is part of the contract and must not be tidied on one side only.
constexpr const char* kRequestResultKey = "Port/Status/RequestResult";
constexpr const char* kThirdPartyResultKey = "Port/Status/ThirdPartyRequestResult";
constexpr const char* kAccessStatusKey = "Output/AcessStatus";
constexpr const char* kJDFStatusKey = "JDF/Out/Device/StatusMessage";
constexpr const char* kJDFListenerKey = "JDFLogin/ListernerPath";
constexpr const char* kModelNameKey = "Output/Prn/Printer/ModelName";
// Keys the page follows while it lives; the answer keys only while a request waits.
const char* const kLiveKeys[] = {kJDFStatusKey, kJDFListenerKey, kModelNameKey, nullptr};
// Each test registers just the one key it waits for; the whole list serves the destructor. A null
// entry ends it, so new keys go before that entry.
const char* const kAnswerKeys[] = {kRequestResultKey, kThirdPartyResultKey, kAccessStatusKey, nullptr};

// The form's texts are their own message keys.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1000, "Connection type"}, {1003, "kSystemprinter"}, {1005, "IP address"}, {1008, "Test"},
    {1009, "IP protocol"}, {1010, "Raw on port"}, {1012, "LPR queue"}, {1014, "kPort"}, {1018, "Connect"},
    {1019, "File export path"}, {1021, "Use Device linked profiles"}, {1022, "File export path"},
    {1024, "Select..."}, {1025, "Username (optional)"}, {1027, "Password(optional)"}, {1030, "Test"},
    {1031, "Naming"}, {1035, "Device Linked Profiles"}, {1037, "Profile"}, {1039, "Compression"},
    {1040, "Resolution"}, {1043, "dpi"}, {1044, "Visual_Correction"},
    {1046, "Keep input resolution for bitmap images"}, {1047, "Device information"},
    {1051, "SPEED"}, {1052, "Print Bidirectional"}, {1053, "Rip and Print on the fly"}, {1054, "Database server"},
    {1055, "Host name or IP address:"}, {1058, "Test"}};

// The check for no selection comes first because GetStringSelection then returns an empty string,
// which would match a key whose translation is empty. The comparison is on translated text, so two
// entries with the same text cannot be told apart here.
bool IsSelected(wxChoice* choice, const char* key) {
  return choice->GetSelection() != wxNOT_FOUND && choice->GetStringSelection() == T(key);
}

// An entry that the list does not hold leaves the selection as it was. Selecting from code raises
// no choice event, so nothing is written to the ticket by this.
void SelectEntry(wxChoice* choice, const char* key) {
  const int index = choice->FindString(T(key), true);
  if (index != wxNOT_FOUND) choice->SetSelection(index);
}

// Selects the entry equal to name ignoring case, else the first one.
void SelectNameOrFirst(wxChoice* choice, const wxString& name) {
  // The second argument of FindString is case sensitivity, so false lets a stored "lpt1" find
  // "LPT1".
  const int index = choice->FindString(name, false);
  if (index != wxNOT_FOUND) choice->SetSelection(index);
  else if (choice->GetCount() > 0) choice->SetSelection(0);
}

// Cuts an address field to its length without a change event, caret at the end.
wxString LimitAddress(wxTextCtrl* field) {
  // With 300 characters pasted in, the first 258 stay. SetValue in place of ChangeValue would
  // raise another text event and enter the calling handler again. The returned text is what the
  // field shows, so callers store the same value the user sees.
  wxString text = field->GetValue();
  if (text.length() > kMaxAddressLength) {
    text.Truncate(kMaxAddressLength);
    field->ChangeValue(text);
    field->SetInsertionPointEnd();
  }
  return text;
}

}  // namespace

// The controls are children of the form, not of this panel, but command events travel up to the
// parent window, so the handlers can live here. Mouse events do not travel up, so the right-click
// entry sees only clicks on the panel itself. The numbers are the form's control ids, the same
// ones the label table uses, and must be changed together.
wxBEGIN_EVENT_TABLE(DeviceConnectionProperties, SubPropertiesPanelBase)
  EVT_TEXT(1026, DeviceConnectionProperties::OnUserNameChanged)
  EVT_TEXT(1029, DeviceConnectionProperties::OnPasswordChanged)
  EVT_TEXT(1023, DeviceConnectionProperties::OnExportFolderChanged)
  EVT_BUTTON(1008, DeviceConnectionProperties::OnTestPrinter)
  EVT_BUTTON(1030, DeviceConnectionProperties::OnTestNetworkShare)
  EVT_TEXT(1013, DeviceConnectionProperties::OnLprQueueNameChanged)
  EVT_CHOICE(1015, DeviceConnectionProperties::OnPortChanged)
  EVT_RADIOBUTTON(1010, DeviceConnectionProperties::OnRawPortSelected)
  EVT_RADIOBUTTON(1012, DeviceConnectionProperties::OnLprQueueSelected)
  EVT_TEXT(1011, DeviceConnectionProperties::OnRawPortChanged)
  EVT_TEXT(1007, DeviceConnectionProperties::OnIpAddressChanged)
  EVT_CHECKBOX(1021, DeviceConnectionProperties::OnUseDeviceLinkedProfilesChecked)
  EVT_CHOICE(1036, DeviceConnectionProperties::OnDeviceLinkProfileChanged)
  EVT_CHOICE(1038, DeviceConnectionProperties::OnPrinterProfileChanged)
  EVT_CHOICE(1041, DeviceConnectionProperties::OnCompressionChanged)
  EVT_TEXT(1042, DeviceConnectionProperties::OnResolutionChanged)
  EVT_BUTTON(1024, DeviceConnectionProperties::OnSelectExportFolder)
  EVT_CHECKBOX(1046, DeviceConnectionProperties::OnKeepInputResolutionChecked)
  EVT_CHOICE(1004, DeviceConnectionProperties::OnSystemPrinterChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, DeviceConnectionProperties::OnKeyChanged)
  EVT_BUTTON(1018, DeviceConnectionProperties::OnConnect)
  EVT_COMMAND(1016, EVT_IPCTRL_CHANGED, DeviceConnectionProperties::OnAddressChanged)
  EVT_RIGHT_DOWN(DeviceConnectionProperties::OnRightDown)
  EVT_CHOICE(1001, DeviceConnectionProperties::OnConnectionTypeChanged)
  EVT_TEXT(1032, DeviceConnectionProperties::OnNamingTextChanged)
  EVT_COMBOBOX(1032, DeviceConnectionProperties::OnNamingSelected)
  EVT_CHECKBOX(1053, DeviceConnectionProperties::OnRipAndPrintOnTheFlyChecked)
  EVT_CHECKBOX(1052, DeviceConnectionProperties::OnPrintBidirectionalChecked)
  EVT_BUTTON(1058, DeviceConnectionProperties::OnTestDatabaseServer)
  EVT_TEXT(1057, DeviceConnectionProperties::OnDatabaseServerChanged)
  EVT_CHOICE(1045, DeviceConnectionProperties::OnVisualCorrectionChanged)
wxEND_EVENT_TABLE()

DeviceConnectionProperties::DeviceConnectionProperties(wxWindow* parent, wxWindowID id)
    : SubPropertiesPanelBase(parent, id) {
  // The panel is the parent window and so deletes the form along with itself; nothing here deletes
  // it by hand.
  m_form = new CQorvikOutputDeviceConnection(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND);
  SetSizer(sizer);
  CQorvikOutputDeviceConnection* const f = m_form;
  // These pointers are borrowed from the form for shorter access. The form's windows own the
  // controls, so the pointers are good for as long as the form lives and must never be deleted
  // through this class.
  m_connectionTypeChoice = f->m_connectionTypeChoice;
  m_systemPrinterChoice = f->m_systemPrinterChoice;
  m_ipAddressLabel = f->m_ipAddressLabel;
  m_ipProtocolLabel = f->m_ipProtocolLabel;
  m_ipAddressInfoText = f->m_ipAddressInfoText;
  m_ipAddressText = f->m_ipAddressText;
  m_testPrinterButton = f->m_testPrinterButton;
  m_rawPortRadio = f->m_rawPortRadio;
  m_rawPortText = f->m_rawPortText;
  m_lprQueueRadio = f->m_lprQueueRadio;
  m_lprQueueText = f->m_lprQueueText;
  m_noProtocolRadio = f->m_noProtocolRadio;
  m_portChoice = f->m_portChoice;
  m_addressCtrl = f->m_addressCtrl;
  m_connectingLabel = f->m_connectingLabel;
  m_connectButton = f->m_connectButton;
  m_exportPathText = f->m_exportPathText;
  m_exportFolderLabel = f->m_exportFolderLabel;
  m_exportFolderText = f->m_exportFolderText;
  m_exportFolderSelectButton = f->m_exportFolderSelectButton;
  m_userNameText = f->m_userNameText;
  m_passwordText = f->m_passwordText;
  m_shareTestStatusLabel = f->m_shareTestStatusLabel;
  m_testShareButton = f->m_testShareButton;
  m_namingCombo = f->m_namingCombo;
  m_namingImageButton = f->m_namingImageButton;
  m_namingExampleText = f->m_namingExampleText;
  m_useDeviceLinkedProfilesCheck = f->m_useDeviceLinkedProfilesCheck;
  m_deviceLinkProfileLabel = f->m_deviceLinkProfileLabel;
  m_deviceLinkProfileChoice = f->m_deviceLinkProfileChoice;
  m_printerProfileLabel = f->m_printerProfileLabel;
  m_printerProfileChoice = f->m_printerProfileChoice;
  m_compressionLabel = f->m_compressionLabel;
  m_compressionChoice = f->m_compressionChoice;
  m_resolutionLabel = f->m_resolutionLabel;
  m_resolutionSpin = f->m_resolutionSpin;
  m_resolutionUnitLabel = f->m_resolutionUnitLabel;
  m_visualCorrectionLabel = f->m_visualCorrectionLabel;
  m_visualCorrectionChoice = f->m_visualCorrectionChoice;
  m_keepInputResolutionCheck = f->m_keepInputResolutionCheck;
  m_printBidirectionalCheck = f->m_printBidirectionalCheck;
  m_ripAndPrintOnTheFlyCheck = f->m_ripAndPrintOnTheFlyCheck;
  m_deviceStatusLabel = f->m_deviceStatusLabel;
  m_integrationVersionLabel = f->m_integrationVersionLabel;
  m_databaseTestStatusLabel = f->m_databaseTestStatusLabel;
  m_databaseHostText = f->m_databaseHostText;
  m_testDatabaseButton = f->m_testDatabaseButton;
  TranslateWindowLabels(m_form, kLabels, static_cast<int>(std::size(kLabels)));
  // Resolutions are whole dots per inch; the form's 0 to 100 would hold none of them, and the
  // page reads them back whole, so the field takes no decimal separator.
  m_resolutionSpin->SetRange(1, 9600);
  m_resolutionSpin->SetIncrement(1);
  m_resolutionSpin->SetIntegerValidator(false);
  // Registered last, because a key change updates labels through the pointers copied above, and
  // those must be set by then.
  RegisterKeyListeners(kLiveKeys, this);
}

// A test may still be waiting for its answer when the page is closed. The answer keys are
// therefore removed too, so that no late answer is delivered to a destroyed window.
DeviceConnectionProperties::~DeviceConnectionProperties() {
  UnregisterKeyListeners(kLiveKeys, this);
  UnregisterKeyListeners(kAnswerKeys, this);
}

// The first fill: the rows, the database row and the export section from the tickets, then
// the speed options; nothing is written.
void DeviceConnectionProperties::UpdateProperties() {
  // While this is false, OnSystemPrinterChanged ignores its event, so filling the printer list
  // cannot overwrite the stored port name.
  m_controlsReady = false;
  // The lists must be filled before UpdatePrinterPortInfo, which looks up the stored printer or
  // port name in them.
  FillPortChoices();
  UpdatePrinterPortInfo();
  UpdateDatabaseServerRow();
  UpdateExportSettingsModule(false);
  FillVisualCorrectionChoice();
  UpdateVisualCorrectionChoice();
  UpdateSpeedOptions();
  m_controlsReady = true;
  Layout();
  PostRelayout();
}

// Checks what the ticket holds, as the edit handlers have already stored the fields. Only the JDF
// address is asked of its control, since a partial one is never stored. Returns false after
// telling the user why, and AcceptPendingChanges then sends nothing.
bool DeviceConnectionProperties::ValidateInput() {
  CConnectionAdapter adapter(GetTicketId());
  const int type = adapter.GetPortType();
  if (type == kPortUrl) {
    // The address is written only while it is whole: what the control shows now is not stored.
    const char* const invalid = m_addressCtrl->InvalidURLMessageKey();
    return invalid == nullptr || RefuseInput(invalid);
  }
  // Protocol 2 is LPR, which uses a queue name and no raw port, so there is no port number to
  // check.
  if (type != kPortIp || adapter.GetIpProtocol() == 2) return true;
  // OnRawPortChanged stores 0 for text that is not a number, and a port outside the control's
  // limits is turned down here, not while typing.
  const int port = adapter.GetRawPort();
  if (port >= CIPCtrl::kLowestPort && port <= CIPCtrl::kHighestPort) return true;
  return RefuseInput("kInvalidRawPort");
}

// The result is always false, so a check can show its message and fail in a single return
// statement.
bool DeviceConnectionProperties::RefuseInput(const char* messageKey) {
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(T("kInformation")), wxEmptyString, T(messageKey), T("kOk"),
                      wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
  ShowModalDialog(popup);
  return false;
}

// --- connection rows -------------------------------------------------------------------------

void DeviceConnectionProperties::SetProtocolRadios(bool raw, bool lpr) {
  // Raw wins if both flags are set. With neither, the third radio button is selected, because a
  // radio group is cleared by choosing another member and not by switching one off.
  if (raw) m_rawPortRadio->SetValue(true);
  else if (lpr) m_lprQueueRadio->SetValue(true);
  else m_noProtocolRadio->SetValue(true);
}

// A protocol fixed by the printer beats the one stored for the device, and -1 means the printer
// fixes none. With 1 fixed and 2 stored the result is 1 (raw); with -1 and 2 it is 2 (LPR).
int DeviceConnectionProperties::EffectiveProtocol() {
  CConnectionAdapter adapter(GetTicketId());
  const int fixed = adapter.GetPrinterIpProtocol();
  return fixed != -1 ? fixed : adapter.GetIpProtocol();
}

// Bit 1 locks the protocol controls but leaves them visible, bit 2 hides them. Bit 1 is tested
// first, so a mask of 3 locks without hiding. It must run after the code that enables and shows
// the rows, since it takes part of that back.
void DeviceConnectionProperties::ApplyVisibilityMask() {
  const int mask = CConnectionAdapter(GetTicketId()).GetPrinterVisibilityMask();
  if (mask & 1) {
    m_rawPortRadio->Enable(false);
    m_lprQueueRadio->Enable(false);
    m_rawPortText->Enable(false);
    m_lprQueueText->Enable(false);
  } else if (mask & 2) {
    m_form->m_ipProtocolSizer->ShowItems(false);
  }
}

// Brings the connection rows in line with the ticket without writing to it. Fields are set with
// ChangeValue, which raises no text event; SetValue would run the edit handlers and store defaults
// the user never chose.
void DeviceConnectionProperties::UpdatePrinterPortInfo() {
  CConnectionAdapter adapter(GetTicketId());
  const int mask = adapter.GetPrinterPortType();
  const int defaultType = adapter.GetPrinterDefaultPortType();
  const int type = adapter.GetPortType();
  ResetConnectionRows(*m_form, mask);
  FitInside();

  // The port types are bits. If the printer does not offer the stored type, its default type is
  // shown instead, while the ticket keeps the stored type until the user picks another.
  const int effective = (mask & type) ? type : defaultType;
  switch (effective) {
    case kPortSystemPrinter:
    case kPortLocal: {
      const bool system = effective == kPortSystemPrinter;
      SelectEntry(m_connectionTypeChoice, system ? "k_Client_PrinttoSytemPrinter" : "k_Client_PrintviaPort");
      wxChoice* const choice = system ? m_systemPrinterChoice : m_portChoice;
      choice->Enable(true);
      SelectNameOrFirst(choice, adapter.GetPortName());
      if (system) ShowSystemPrinterRows(true);
      else ShowPortRows(true);
      break;
    }
    case kPortIp:
    // Both types fill the IP fields the same way; the alternative production type then appears as
    // file output further down, with the network rows still visible.
    case kPortProductionAlt: {
      m_ipAddressLabel->Enable(true);
      m_ipProtocolLabel->Enable(true);
      SelectEntry(m_connectionTypeChoice, "k_Client_PrintviaIPNetWork");
      m_rawPortRadio->Enable(true);
      m_lprQueueRadio->Enable(true);
      m_testPrinterButton->Enable(true);
      m_ipAddressText->Enable(true);
      const wxString name = adapter.GetPortName();
      m_ipAddress = name.empty() || name.StartsWith("http") ? wxString(kLocalAddress) : name;
      m_ipAddressText->ChangeValue(m_ipAddress);
      const int fixed = adapter.GetPrinterIpProtocol();
      const int protocol = EffectiveProtocol();
      if (protocol == 2) {
        SetProtocolRadios(false, true);
        m_lprQueueText->Enable(true);
        m_lprQueueText->ChangeValue(adapter.GetLprQueueName());
        m_rawPortText->Enable(false);
        // A printer that fixes the protocol leaves no choice, so the other radio button is locked.
        // With -1 both stay open.
        if (fixed != -1) m_rawPortRadio->Enable(false);
      } else {
        SetProtocolRadios(true, false);
        m_rawPortText->Enable(true);
        m_lprQueueText->Enable(false);
        if (fixed == 1) m_lprQueueRadio->Enable(false);
        // The printer's own port comes first, then the stored one, then 9100. With 0 from the
        // printer and 9101 stored, 9101 is shown; with 0 from both, 9100.
        int port = adapter.GetPrinterRawPort();
        if (port < 1) port = adapter.GetRawPort();
        if (port < 1) port = kDefaultRawPort;
        m_rawPortText->ChangeValue(wxString::Format("%d", port));
      }
      // The IP rows set up above are reused: the entry changes to file output, and the export
      // section is shown together with the network rows. None of the ShowRows presets gives this
      // pair, so the sizers are set one by one.
      if (effective == kPortProductionAlt) {
        SelectEntry(m_connectionTypeChoice, "k_Client_Fileoutput");
        m_form->m_separatorSizer->ShowItems(true);
        m_form->m_exportSettingsSizer->ShowItems(true);
        m_form->m_networkSizer->ShowItems(true);
        for (wxSizer* s : {m_form->m_portSizer, m_form->m_addressSizer, m_form->m_deviceInfoSizer,
                           m_form->m_systemPrinterSizer})
          s->ShowItems(false);
        m_exportFolderLabel->SetLabel(T("ExportPath"));
      } else {
        ShowIpNetworkRows(true);
      }
      // Comes after the rows are shown and the controls enabled, otherwise that would undo the
      // printer's restrictions.
      ApplyVisibilityMask();
      break;
    }
    case kPortProduction:
    case kPortFile:
      SelectEntry(m_connectionTypeChoice, "k_Client_Fileoutput");
      ShowFileOutputRows(true);
      break;
    case kPortUrl: {
      // The JDF entry is the second IP entry when the printer offers both.
      const int last = m_connectionTypeChoice->FindString(T("k_Client_PrintviaIPNetWork"), true);
      int index = last;
      // FindString stops at the first match, while this loop runs to the end so that the last one
      // wins: matches at 1 and 3 select 3. Without a match the index stays wxNOT_FOUND and the
      // selection is left alone.
      for (unsigned i = 0; i < m_connectionTypeChoice->GetCount(); ++i)
        if (m_connectionTypeChoice->GetString(i) == T("k_Client_PrintviaIPNetWork")) index = static_cast<int>(i);
      if (index != wxNOT_FOUND) m_connectionTypeChoice->SetSelection(index);
      m_addressCtrl->Enable(true);
      m_connectButton->Enable(true);
      wxString address = adapter.GetPortName();
      // A name without the "http" start was stored for another connection kind, such as a printer
      // name or an IP address. It is dropped, and the default JDF address is shown.
      if (!address.StartsWith("http")) address.clear();
      address.Trim(true);
      if (address.empty()) address = kDefaultJDFAddress;
      m_addressCtrl->SetURL(address);
      const bool local = CLoginApp::GetInstance()->IsLocalServer();
      // JDF export decides whether the folder rows appear at all; network export adds the device
      // information to them. HandleJDFPort makes the same three-way choice and has to stay in step
      // with this one.
      if (adapter.IsJDFExportSupported() && adapter.IsNetworkExportSupported()) {
        m_exportFolderSelectButton->Enable(local);
        ShowJDFRowsWithDeviceInfo(true);
        QLOG(4, "DeviceConnectionProperties::UpdatePrinterPortInfo: JDFExport And Network Export is supported for "
                "this device.");
      } else if (adapter.IsJDFExportSupported()) {
        m_exportFolderSelectButton->Enable(local);
        ShowJDFRowsWithExportFolder(true);
        QLOG(4, "DeviceConnectionProperties::UpdatePrinterPortInfo: JDFExport is supported but Network Export not "
                "supported for this device.");
      } else {
        ShowJDFRows(true);
        QLOG(4, "DeviceConnectionProperties::UpdatePrinterPortInfo: JDFExport And Network Export is not supported "
                "for this device.");
      }
      break;
    }
    default:
      break;
  }
}

// Sets the visibility of every connection section in one call, so nothing of the former kind is
// left behind. The caption is set whatever the flags are, because the export folder label has a
// different text for JDF.
void DeviceConnectionProperties::ShowRows(bool show, bool systemPrinter, bool network, bool port, bool address,
                                          bool exportSettings, bool deviceInfo, const char* caption) {
  m_form->m_separatorSizer->ShowItems(show);
  m_form->m_systemPrinterSizer->ShowItems(systemPrinter);
  m_form->m_networkSizer->ShowItems(network);
  m_form->m_portSizer->ShowItems(port);
  m_form->m_addressSizer->ShowItems(address);
  m_form->m_exportSettingsSizer->ShowItems(exportSettings);
  m_form->m_deviceInfoSizer->ShowItems(deviceInfo);
  m_exportFolderLabel->SetLabel(T(caption));
}

// This preset and the ones below pass show for their own sections and the opposite for the rest.
// Calling one with false therefore shows the other sections; it does not hide them all.
void DeviceConnectionProperties::ShowFileOutputRows(bool show) {
  ShowRows(show, !show, !show, !show, !show, show, !show, "ExportPath");
}
void DeviceConnectionProperties::ShowSystemPrinterRows(bool show) {
  ShowRows(show, show, !show, !show, !show, !show, !show, "ExportPath");
}
void DeviceConnectionProperties::ShowIpNetworkRows(bool show) {
  ShowRows(show, !show, show, !show, !show, !show, !show, "ExportPath");
}
void DeviceConnectionProperties::ShowPortRows(bool show) {
  ShowRows(show, !show, !show, show, !show, !show, !show, "ExportPath");
}
void DeviceConnectionProperties::ShowJDFRows(bool show) {
  ShowRows(show, !show, !show, !show, show, !show, show, "JDF Export Folder");
}

// ShowJDFRows must run first: it hides the whole export section, and the steps after it bring back
// only the folder and the credentials. In the reverse order those would vanish again.
void DeviceConnectionProperties::ShowJDFRowsWithExportFolder(bool show) {
  ShowJDFRows(show);
  m_form->m_exportPathSizer->ShowItems(!show);
  m_form->m_namingSizer->ShowItems(!show);
  // The export folder and its credentials appear inside the otherwise hidden export section.
  m_form->m_exportSettingsSizer->Show(m_form->m_exportTargetSizer, true);
  m_form->m_exportTargetSizer->Show(m_form->m_exportFolderSizer, true);
  m_form->m_exportFolderSizer->ShowItems(true);
  m_form->m_exportTargetSizer->Show(m_form->m_shareCredentialsSizer, true);
  m_form->m_shareCredentialsSizer->ShowItems(true);
}

void DeviceConnectionProperties::ShowJDFRowsWithDeviceInfo(bool show) {
  ShowJDFRowsWithExportFolder(show);
  m_form->m_deviceInfoSizer->ShowItems(show);
}

// --- connection types --------------------------------------------------------------------------

void DeviceConnectionProperties::OnConnectionTypeChanged(wxCommandEvent&) {
  CConnectionAdapter adapter(GetTicketId());
  const int defaultType = adapter.GetPrinterDefaultPortType();
  const bool local = CLoginApp::GetInstance()->IsLocalServer();
  if (IsSelected(m_connectionTypeChoice, "k_Client_Fileoutput")) {
    // The alternative production type shares the file output entry with plain file output, so the
    // rows are rebuilt in full from the ticket here and the printer's default type is stored.
    if (adapter.GetPortType() == kPortProductionAlt) {
      FillPortChoices();
      UpdatePrinterPortInfo();
      UpdateExportSettingsModule(true);
      FillVisualCorrectionChoice();
      UpdateVisualCorrectionChoice();
      CConnectionAdapter(GetTicketId()).SetPortType(defaultType);
      m_exportFolderSelectButton->Enable(local);
      EnableExportFolderControls(true);
    } else {
      ShowFileOutputRows(true);
      // A printer whose default is one of the two production types keeps that type; for other
      // printers plain file output is stored.
      adapter.SetPortType(defaultType == kPortProduction || defaultType == kPortProductionAlt ? defaultType
                                                                                             : kPortFile);
      adapter.SetPortName(wxEmptyString);
      m_exportFolderSelectButton->Enable(local);
      EnableExportFolderControls(true);
      UpdateExportSettingsModule(true);
    }
    UpdateSpeedOptions();
  } else if (IsSelected(m_connectionTypeChoice, "k_Client_PrintviaIPNetWork")) {
    // The JDF and the plain IP connection carry the same text, so the printer's port mask decides
    // which of them is set up.
    if (adapter.GetPrinterPortType() & kPortUrl) {
      HandleJDFPort(true);
    } else {
      ShowIpNetworkRows(true);
      ApplyIpNetworkPort();
    }
    UpdateSpeedOptions();
  } else if (IsSelected(m_connectionTypeChoice, "k_Client_PrintviaPort") ||
             IsSelected(m_connectionTypeChoice, "k_Client_PrinttoSytemPrinter")) {
    const bool port = IsSelected(m_connectionTypeChoice, "k_Client_PrintviaPort");
    if (port) ShowPortRows(true);
    else ShowSystemPrinterRows(true);
    wxChoice* const choice = port ? m_portChoice : m_systemPrinterChoice;
    choice->Enable(true);
    // Selecting from code raises no choice event, so the type and the name of the first entry are
    // written explicitly here. An empty list stores an empty name, so the former connection's name
    // does not linger.
    adapter.SetPortType(port ? kPortLocal : kPortSystemPrinter);
    if (choice->GetCount() > 0) {
      choice->SetSelection(0);
      adapter.SetPortName(choice->GetString(0));
    } else {
      adapter.SetPortName(wxEmptyString);
    }
    EnableExportFolderControls(false);
  }
  Layout();
  PostRelayout();
}

// Starts an IP connection from defaults and stores them, where UpdatePrinterPortInfo only displays
// what is stored. The fields are set without events, so each value needs its own write to the
// ticket.
void DeviceConnectionProperties::ApplyIpNetworkPort() {
  for (wxWindow* w : std::initializer_list<wxWindow*>{m_ipAddressLabel, m_ipProtocolLabel, m_ipAddressText,
                                                      m_rawPortRadio, m_lprQueueRadio, m_testPrinterButton})
    w->Enable(true);
  CConnectionAdapter adapter(GetTicketId());
  m_ipAddress = kLocalAddress;
  m_ipAddressText->ChangeValue(kLocalAddress);
  adapter.SetPortName(kLocalAddress);
  const int fixed = adapter.GetPrinterIpProtocol();
  const int protocol = EffectiveProtocol();
  if (protocol == 2) {
    SetProtocolRadios(false, true);
    m_lprQueueText->Enable(true);
    if (fixed == 2) m_rawPortRadio->Enable(false);
    m_rawPortText->Enable(false);
    m_lprQueueText->ChangeValue(wxEmptyString);
    adapter.SetLprQueueName(wxEmptyString);
    adapter.SetIpProtocol(2);
  } else {
    SetProtocolRadios(true, false);
    m_rawPortText->Enable(true);
    m_lprQueueText->Enable(false);
    int port = kDefaultRawPort;
    // With protocol 1 and a printer port of 9101, 9101 is used; with a printer port of 0 it stays
    // 9100. If no protocol is known yet, 9100 is used too, and raw is stored below as the
    // protocol.
    if (protocol == 1) {
      if (fixed == 1) m_lprQueueRadio->Enable(false);
      if (adapter.GetPrinterRawPort() >= 1) port = adapter.GetPrinterRawPort();
    }
    m_rawPortText->ChangeValue(wxString::Format("%d", port));
    adapter.SetRawPort(port);
    adapter.SetIpProtocol(1);
  }
  ApplyVisibilityMask();
  adapter.SetPortType(kPortIp);
  EnableExportFolderControls(false);
}

// The JDF counterpart of ApplyIpNetworkPort. With export support the port type is stored first and
// the export section is updated after it; without it, the listener path is shown and the export
// folder controls are switched off.
void DeviceConnectionProperties::HandleJDFPort(bool show) {
  CConnectionAdapter adapter(GetTicketId());
  if (adapter.IsJDFExportSupported() && adapter.IsNetworkExportSupported()) {
    ShowJDFRowsWithExportFolder(show);
    m_form->m_deviceInfoSizer->ShowItems(show);
    ApplyJDFPort();
    UpdateExportSettingsModule(true);
    QLOG(4, "DeviceConnectionProperties::HandleJDFPort: JDFExport And Network Export is supported for this device.");
  } else if (adapter.IsJDFExportSupported()) {
    ShowJDFRowsWithExportFolder(show);
    ApplyJDFPort();
    UpdateExportSettingsModule(true);
    QLOG(4, "DeviceConnectionProperties::HandleJDFPort: JDFExport is supported but Network Export not supported for "
            "this device.");
  } else {
    ShowJDFRows(show);
    ApplyJDFPortWithoutExport();
    QLOG(4, "DeviceConnectionProperties::HandleJDFPort: JDFExport And Network Export is not supported for this "
            "device.");
  }
}

void DeviceConnectionProperties::ApplyJDFPort() {
  m_exportFolderSelectButton->Enable(CLoginApp::GetInstance()->IsLocalServer());
  m_addressCtrl->Enable(true);
  m_connectButton->Enable(true);
  CConnectionAdapter(GetTicketId()).SetPortType(kPortUrl);
  WriteJDFAddress();
}

void DeviceConnectionProperties::ApplyJDFPortWithoutExport() {
  m_addressCtrl->Enable(true);
  m_connectButton->Enable(true);
  CConnectionAdapter(GetTicketId()).SetPortType(kPortUrl);
  WriteJDFAddress();
  ShowJDFListenerPath();
  EnableExportFolderControls(false);
}

// The label holds a shortened path to fit the row, and the tooltip carries the full one.
// OnKeyChanged calls this again when the listener key changes, so the text follows the server.
void DeviceConnectionProperties::ShowJDFListenerPath() {
  const wxString path = ConvertSlashesToBackslashes(CServerInfoAdapter().GetJDFListenerPath());
  m_exportPathText->SetLabel(ShortenPath(path, true));
  m_exportPathText->SetToolTip(path);
}

void DeviceConnectionProperties::FillPortChoices() {
  CConnectionAdapter adapter(GetTicketId());
  const auto fill = [&](wxChoice* choice, int kind) {
    choice->Clear();
    const int ticket = adapter.GetPortTicketID(kind);
    // A negative ticket id means there is no port list of this kind, and the choice stays empty. A
    // list that exists but has no names gets a placeholder entry instead.
    if (ticket < 0) return;
    std::vector<wxString> names;
    adapter.GetPortNames(ticket, names);
    if (names.empty()) names.push_back(T("kNoPortAvailable"));
    FillChoice(choice, names);
    choice->SetSelection(0);
  };
  fill(m_systemPrinterChoice, kPortSystemPrinter);
  fill(m_portChoice, kPortLocal);
}

// --- connection settings ------------------------------------------------------------------------

void DeviceConnectionProperties::OnIpAddressChanged(wxCommandEvent&) {
  const wxString text = LimitAddress(m_ipAddressText);
  m_ipAddress = text.empty() ? wxString(kLocalAddress) : text;
  CConnectionAdapter(GetTicketId()).SetPortName(text);
}

// Switching to raw starts again at port 9100, whatever was typed before, and clears the queue name
// so that the ticket does not keep settings of both protocols.
void DeviceConnectionProperties::OnRawPortSelected(wxCommandEvent&) {
  if (!m_rawPortRadio->GetValue()) return;
  m_rawPortText->Enable(true);
  m_lprQueueText->Enable(false);
  m_rawPortText->ChangeValue(wxString::Format("%d", kDefaultRawPort));
  CConnectionAdapter adapter(GetTicketId());
  adapter.SetIpProtocol(1);
  adapter.SetRawPort(kDefaultRawPort);
  adapter.SetLprQueueName(wxEmptyString);
}

void DeviceConnectionProperties::OnLprQueueSelected(wxCommandEvent&) {
  if (!m_lprQueueRadio->GetValue()) return;
  m_lprQueueText->Enable(true);
  m_rawPortText->Enable(false);
  m_lprQueueText->ChangeValue(wxEmptyString);
  CConnectionAdapter adapter(GetTicketId());
  adapter.SetIpProtocol(2);
  adapter.SetLprQueueName(wxEmptyString);
}

// The guard keeps a text event from storing a port while LPR is selected, which would also clear
// the queue name.
void DeviceConnectionProperties::OnRawPortChanged(wxCommandEvent&) {
  if (!m_rawPortRadio->GetValue()) return;
  wxString text = m_rawPortText->GetValue();
  if (text.empty()) text = wxString::Format("%d", kDefaultRawPort);
  long port = 0;
  // ToLong can leave the number it read so far even when it fails, so the value is set back to 0:
  // "91x" is stored as 0, not 91. An emptied field counts as 9100, though the field itself stays
  // empty.
  if (!text.ToLong(&port)) port = 0;
  CConnectionAdapter adapter(GetTicketId());
  adapter.SetRawPort(static_cast<int>(port));
  adapter.SetLprQueueName(wxEmptyString);
}

void DeviceConnectionProperties::OnLprQueueNameChanged(wxCommandEvent&) {
  if (!m_lprQueueRadio->GetValue()) return;
  CConnectionAdapter(GetTicketId()).SetLprQueueName(m_lprQueueText->GetValue());
}

void DeviceConnectionProperties::OnPortChanged(wxCommandEvent&) {
  CConnectionAdapter(GetTicketId()).SetPortName(m_portChoice->GetStringSelection());
}

void DeviceConnectionProperties::OnSystemPrinterChanged(wxCommandEvent&) {
  if (!m_controlsReady) return;
  CConnectionAdapter(GetTicketId()).SetPortName(m_systemPrinterChoice->GetStringSelection());
}

void DeviceConnectionProperties::OnAddressChanged(wxCommandEvent&) { WriteJDFAddress(); }

// A partial address (an emptied or out-of-range port, no host) is not written: the name stored
// before stays, and the save says why it cannot go on.
void DeviceConnectionProperties::WriteJDFAddress() {
  if (m_addressCtrl->HasValidURL()) CConnectionAdapter(GetTicketId()).SetPortName(m_addressCtrl->GetURL());
}

void DeviceConnectionProperties::OnDatabaseServerChanged(wxCommandEvent&) {
  CConnectionAdapter(GetTicketId()).SetDatabaseServerIP(LimitAddress(m_databaseHostText));
}

void DeviceConnectionProperties::UpdateDatabaseServerRow() {
  CConnectionAdapter adapter(GetTicketId());
  if (adapter.IsDatabaseServerSupported()) {
    m_form->m_databaseSizer->ShowItems(true);
    m_databaseTestStatusLabel->SetLabel(wxEmptyString);
    m_testDatabaseButton->Enable(true);
    const wxString host = adapter.GetDatabaseServerIP();
    // The local address is only displayed for a missing or "http" host. It reaches the ticket once
    // the user edits the field, because ChangeValue raises no event.
    m_databaseHostText->ChangeValue(host.empty() || host.StartsWith("http") ? wxString(kLocalAddress) : host);
  } else {
    m_form->m_databaseSizer->ShowItems(false);
    m_form->Layout();
  }
}

// --- requests ----------------------------------------------------------------------------------

// Pending changes go to the server first, so that the server tests what is typed; a rejected
// validation or a commit the server did not take stops the request.
bool DeviceConnectionProperties::AcceptPendingChanges() {
  // Nothing pending means the server already has these settings, so neither the validation nor the
  // commit runs. Otherwise the order is validate, then commit, and a commit result other than 0 is
  // reported and stops the test.
  CSaveAdapter save(GetInspectorTickets());
  if (!save.HasChanges()) return true;
  if (!ValidateInput()) return false;
  if (save.AcceptChangesOnServer() == 0) return true;
  QLOG(1, "DeviceConnectionProperties::AcceptPendingChanges: the changes of device %d did not reach the server",
       GetTicketId());
  ShowFailure("kDeviceSettingsNotSaved");
  return false;
}

void DeviceConnectionProperties::ShowFailure(const char* messageKey) {
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(T("kErrMsgTitle")), wxEmptyString, T(messageKey), T("kOk"),
                      wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "CMessagePopup");
  ShowModalDialog(popup);
}

// Sends one command for this device and returns true if it was accepted, which says nothing yet
// about the outcome of the test. The code travels in the block's result field: 1 for printer and
// share, 21 for the database server.
bool DeviceConnectionProperties::SendRequest(const char* command, int code) {
  RemoteCommandBlock block{};
  InitRemoteCommandBlock(block);
  block.objectId = GetTicketId();
  block.result = code;
  return CLoginApp::GetInstance()->SendCommand(command, REMOTE_COMMAND_BLOCK_SIZE, &block) == 0;
}

// An answer that will never come: the request ends as an answer would end it, and the user
// hears that the server did not take it.
void DeviceConnectionProperties::EndRequest(const char* key, wxButton* button, wxStaticText* status) {
  // Undoes the steps the test handlers take before sending: the listener, the disabled button and
  // the status text. Without it a failed send would leave the button disabled for good, as no
  // answer would come to enable it.
  UnregisterKeyListener(key, this);
  button->Enable(true);
  status->SetLabel(wxEmptyString);
  ShowFailure("kDeviceTestNotSent");
}

void DeviceConnectionProperties::OnTestPrinter(wxCommandEvent&) {
  if (!AcceptPendingChanges()) return;
  // The listener is registered before the command is sent, so a fast answer is not missed. The
  // other tests keep the same order.
  RegisterKeyListener(kRequestResultKey, this);
  m_testPrinterButton->Enable(false);
  m_ipAddressInfoText->SetLabel(T("Testing...."));
  if (!SendRequest("remote.prn.request", 1)) {
    QLOG(6, "Pinging to printer with ID -> %d failed", GetTicketId());
    EndRequest(kRequestResultKey, m_testPrinterButton, m_ipAddressInfoText);
  }
}

void DeviceConnectionProperties::OnConnect(wxCommandEvent&) {
  // Asks through RequestApplySave in place of the silent commit the tests use. If that returns
  // false, no connection is tried and the button stays enabled.
  if (CSaveAdapter(GetInspectorTickets()).HasChanges() && !RequestApplySave(this)) return;
  RegisterKeyListener(kRequestResultKey, this);
  m_connectButton->Enable(false);
  m_connectingLabel->SetLabel(T("Connecting...."));
  if (!SendRequest("remote.prn.request", 1)) {
    QLOG(1, "Pinging to printer with ID -> %d failed", GetTicketId());
    EndRequest(kRequestResultKey, m_connectButton, m_connectingLabel);
  }
}

void DeviceConnectionProperties::OnTestNetworkShare(wxCommandEvent&) {
  if (!AcceptPendingChanges()) return;
  m_shareTestStatusLabel->SetLabel(T("Testing...."));
  m_testShareButton->Enable(false);
  RegisterKeyListener(kAccessStatusKey, this);
  if (!SendRequest("remote.connect.network.share", 1)) {
    QLOG(1, "Pinging to Networrk share configured in ticket %d failed", GetTicketId());
    EndRequest(kAccessStatusKey, m_testShareButton, m_shareTestStatusLabel);
  }
}

void DeviceConnectionProperties::OnTestDatabaseServer(wxCommandEvent&) {
  if (!AcceptPendingChanges()) return;
  RegisterKeyListener(kThirdPartyResultKey, this);
  m_testDatabaseButton->Enable(false);
  m_databaseTestStatusLabel->SetLabel(T("Testing...."));
  if (!SendRequest("remote.prn.request", 21)) {
    QLOG(1, "Pinging to Database with ID -> %d failed", GetTicketId());
    EndRequest(kThirdPartyResultKey, m_testDatabaseButton, m_databaseTestStatusLabel);
  }
}

// Receives the key changes for the page, both the ones it always follows and the answers to
// running tests. A change for another ticket returns without touching the listener, so the page
// goes on waiting for its own answer.
void DeviceConnectionProperties::OnKeyChanged(wxCommandEvent& event) {
  auto* const update = dynamic_cast<UpdateViewEvent*>(&event);
  if (!update) return;
  const wxString& key = update->GetKey();
  const int type = update->GetTicketType();
  const int id = update->GetTicketId();
  CConnectionAdapter adapter(GetTicketId());
  const int statusTicket = adapter.GetPortStatusTicketID();
  // Test and Connect wait on the same key. The Test button is enabled here, the Connect button in
  // ShowPrinterTestResult.
  if (type == TT_PORT && key == kRequestResultKey) {
    if (id != statusTicket) return;
    ShowPrinterTestResult(id);
    UnregisterKeyListener(kRequestResultKey, this);
    m_testPrinterButton->Enable(true);
  } else if (type == TT_PORT && key == kThirdPartyResultKey) {
    // Only this device's port-status ticket answers for it.
    if (id != statusTicket) return;
    ShowDatabaseTestResult(id);
    UnregisterKeyListener(kThirdPartyResultKey, this);
    m_testDatabaseButton->Enable(true);
    m_databaseTestStatusLabel->SetLabel(wxEmptyString);
  } else if (key == kAccessStatusKey) {
    // Another device's access status is not this test's answer.
    if (type != TT_OUTPUTDEVICE || id != GetTicketId()) return;
    // The listener goes and the controls are restored before the popup, since a modal dialog runs
    // its own event loop. A further change of this key during that time would otherwise open a
    // second popup.
    UnregisterKeyListener(kAccessStatusKey, this);
    m_shareTestStatusLabel->SetLabel(TranslateKey(wxEmptyString));
    m_testShareButton->Enable(true);
    ShowNetworkShareTestResult();
  } else if (type == TT_PORT && key == kJDFStatusKey) {
    wxString status = ConnectionHelper().GetJDFDeviceStatusMessage(id);
    if (status.IsSameAs("Unknown", false)) status = "  --";
    m_deviceStatusLabel->SetLabel(T("kLbDeviceStatus") + " " + TranslateKey(status));
  } else if (key == kJDFListenerKey && type == TT_SYSTEM && id == 0) {
    ShowJDFListenerPath();
  } else if (key == kModelNameKey && type == TT_OUTPUTDEVICE && id == GetTicketId()) {
    RefreshForPrinter();
  }
}

// --- answers -----------------------------------------------------------------------------------

void DeviceConnectionProperties::ShowResultPopup(const wxString& title, const wxString& message) {
  // Shown without blocking, so the popup must outlive this call and is created on the heap. As its
  // parent, this window deletes it at the latest when the page goes.
  auto* const popup = new CMessagePopup(this, wxID_ANY, title, wxEmptyString, message, T("kOk"), wxDefaultPosition,
                                        wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "CMessagePopup");
  popup->Show();
}

// Builds the text for one printer test: 0 is reached, 1 busy, 2 not reached, and other values give
// "Unknown". It also updates the version label as a side effect, so it is not a pure formatting
// function.
wxString DeviceConnectionProperties::PrinterTestMessage(int result, int portType, int ticketId) {
  CConnectionAdapter adapter(GetTicketId());
  std::vector<wxString> errors;
  ConnectionHelper().GetPortErrorMessages(ticketId, errors);
  const double version = adapter.GetJDFMaxSupportedVersion();
  const bool jdf = portType == kPortUrl;
  // A negative version is shown as 0.00, and 1.4 as 1.40.
  const wxString versionText = T("Morrand Integration Version") + wxString::Format(":  %.2f", version < 0 ? 0.0 : version);
  // Appends the errors as a list counted from 1, each on its own line and translated.
  const auto numbered = [&](wxString& message) {
    for (size_t i = 0; i < errors.size(); ++i)
      message += "\n" + wxString::Format("%d. ", static_cast<int>(i + 1)) + TranslateKey(errors[i]);
  };
  wxString message;
  switch (result) {
    case 0:
      if (!(jdf && (!errors.empty() || (version > 0 && version < kMinSupportedJDFVersion))))
        message = T("kPrinterConnectionok");
      if (jdf) {
        numbered(message);
        m_integrationVersionLabel->SetLabel(versionText);
        if (version < kMinSupportedJDFVersion)
          message += "\n\n" + wxString::Format("%d. ", static_cast<int>(errors.size() + 1)) + versionText + " " +
                     T("Not Supported");
      }
      break;
    case 1:
      message = T("kPrinterConnectionbusy");
      if (jdf) message += "\n\n" + versionText;
      break;
    case 2:
      m_integrationVersionLabel->Hide();
      // Where the printer allows custom messages, the reported errors replace the general failure
      // text and are joined without numbers. With no errors reported, the general text is used
      // after all.
      if (adapter.IsCustomErrorMessageAllowed() && !errors.empty()) {
        for (const wxString& error : errors) message += TranslateKey(error);
      } else {
        message = T("kPrinterConnectionnotok");
        if (jdf) numbered(message);
      }
      break;
    default:
      message = T("Unknown");
      break;
  }
  return message;
}

void DeviceConnectionProperties::ShowPrinterTestResult(int ticketId) {
  CConnectionAdapter adapter(GetTicketId());
  m_connectingLabel->SetLabel(wxEmptyString);
  const int portType = adapter.GetPortType();
  // Only a JDF connection shows the Connect button, so only there does an answer have to enable it
  // again.
  if (portType == kPortUrl) m_connectButton->Enable(true);
  if (ticketId != adapter.GetPortStatusTicketID()) return;
  const int result = adapter.GetPortRequestResult();
  // A result of -1 gets its own message and does not go through PrinterTestMessage, which would
  // report it as "Unknown".
  if (result == -1) {
    ShowResultPopup(ToUpperLocaleAware(T("kInformation")), T("kPrinternotvalidMessage"));
    return;
  }
  ShowResultPopup(ToUpperLocaleAware(T("kPrinterConnectioninfotitle")), PrinterTestMessage(result, portType, ticketId));
  m_ipAddressInfoText->SetLabel(wxEmptyString);
}

void DeviceConnectionProperties::ShowDatabaseTestResult(int ticketId) {
  const bool ok = ConnectionHelper().GetThirdPartyRequestResult(ticketId) == 0;
  ShowResultPopup(T("kPrinterConnectioninfotitle"),
                  T(ok ? "kDatabaseServerConnectionok" : "kDatabaseServerConnectionnotok"));
}

void DeviceConnectionProperties::ShowNetworkShareTestResult() {
  // Here 0 and above count as success, unlike the database test, where only 0 does.
  const bool ok = CConnectionAdapter(GetTicketId()).GetNetworkShareAccessStatus() >= 0;
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(T("Network Access")), wxEmptyString,
                      T(ok ? "Successfully able to access the network export folder"
                           : "Not able to access the network export folder"),
                      T("kOk"), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
                      "CMessagePopup");
  ShowModalDialog(popup);
}

// The printer behind the device changed: rows, database row and export section again.
void DeviceConnectionProperties::RefreshForPrinter() {
  // Follows the same order as UpdateProperties, lists before rows, and blocks the system printer
  // handler in the same way until the controls match the new printer.
  m_controlsReady = false;
  FillPortChoices();
  UpdatePrinterPortInfo();
  UpdateDatabaseServerRow();
  UpdateExportSettingsModule(false);
  m_controlsReady = true;
  CConnectionAdapter adapter(GetTicketId());
  const int printerType = adapter.GetPrinterType();
  const int manufacturer = adapter.GetManufacturerID();
  const bool ownProfile = manufacturer != 19 && manufacturer != 20 && manufacturer != 106 && manufacturer != 107 &&
                          manufacturer != 119;
  // Three things must hold: the printer supports file output, its manufacturer is not in the list
  // above, and, for printer type 7 only, the stored port type is file output.
  if (adapter.IsPrinterFileOutputSupported() && ownProfile && (printerType != 7 || adapter.GetPortType() == kPortFile)) {
    // Setting a choice from code raises no event, so the handler is called directly to make the
    // ticket follow the profile now shown.
    wxCommandEvent unused;
    OnPrinterProfileChanged(unused);
  }
  // Only an empty naming gets a default pattern, so one the user has chosen survives a change of
  // printer.
  if (adapter.IsFileOutputNamingEmpty()) {
    const wxString pattern = manufacturer == 19 || manufacturer == 119 ? "%order_%count_%job_%jobid_%t_%p_%out_%cm"
                                                                       : "%order_%job_%jobid_%t_%p_%date";
    m_namingCombo->SetValue(pattern);
    UpdateNamingExample(wxEmptyString);
    CConnectionAdapter(GetTicketId()).SetFileOutputNaming(pattern);
  }
  // Visual correction can be chosen for printer types 5 and 8 only. For the rest the control is
  // disabled but still shows the stored value, with an empty one displayed as the "none" entry.
  const bool visual = printerType == 5 || printerType == 8;
  m_visualCorrectionChoice->Enable(visual);
  m_visualCorrectionLabel->Enable(visual);
  const wxString correction = adapter.GetVisualCorrection();
  SelectNameOrFirst(m_visualCorrectionChoice, correction.empty() ? T("kNone") : correction);
  PostRelayout();
}
