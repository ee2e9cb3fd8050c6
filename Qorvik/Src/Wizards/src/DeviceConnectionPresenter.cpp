/*
 * Drives the connection page: it fills the form from the settings, shows the rows that fit the
 * port type, and writes the user's changes back to the settings. Fill is the common path when the
 * page is shown and when it is left. A new connection type goes through
 * OnConnectionTypeChoiceChanged, which stores the port type, picks the layout and resets the
 * fields that belong to it. The settings are the shared state: several steps read the port type
 * from them, so it has to be stored before those steps run.
 */
#include "Wizards/DeviceConnectionPresenter.h"

#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/SupportedFeatureAdapter.h"
#include "Connection/ConnectionTexts.h"
#include "Connection/ConnectionTypeRows.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/BaseWindows.h"
#include "CustomControl/Button.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "HelperClass/TextHelpers.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "Wizards/AddDeviceSettings.h"
#include "Wizards/DeviceConnectionSubscriber.h"
#include "Wizards/DeviceConnectionView.h"

namespace {

constexpr const char* kLocalAddress = "127.0.0.1";
constexpr int kDefaultRawPort = 9100;
constexpr size_t kMaxDatabaseAddress = 258;

// An address field's value is replaced by the loop-back address when empty or a web address.
bool NeedsLocalAddress(const wxString& address) { return address.empty() || address.StartsWith("http"); }

// A text that is not in the list leaves the selection as it was, since selecting wxNOT_FOUND would
// clear it.
void SelectText(wxChoice* choice, const wxString& text) {
  const int index = choice->FindString(text, true);
  if (index != wxNOT_FOUND) choice->SetSelection(index);
}

}  // namespace

CDeviceConnectionPresenter::CDeviceConnectionPresenter(CDeviceConnectionView* view, IModel* model,
                                                       CAddDeviceSettings* settings)
    : m_view(view), m_model(model), m_subscriber(std::make_unique<CDeviceConnectionSubscriber>(this)),
      m_settings(settings) {
  QTRACE_SCOPE();
  // The subscriber sees the view's events before the view does. The view does not own a pushed
  // handler; m_subscriber does.
  m_view->PushEventHandler(m_subscriber.get());
}

// The handler must come off the view before m_subscriber is destroyed, or the view would go on
// sending events to a deleted object.
CDeviceConnectionPresenter::~CDeviceConnectionPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

void CDeviceConnectionPresenter::InitializeView() { Fill(true); }
void CDeviceConnectionPresenter::RefreshView() { Fill(false); }

// Brings the whole form in line with the settings. The naming list is loaded on the first pass
// alone, so an own pattern that was added to it outlives a refresh.
void CDeviceConnectionPresenter::Fill(bool first) {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  if (first) {
    std::vector<wxString> patterns;
    CAddDeviceSettings::GetDefaultFileNamingPatterns(patterns);
    f->m_namingCombo->Clear();
    for (const wxString& pattern : patterns) f->m_namingCombo->Append(pattern);
  }
  // The port lists come first because UpdatePrinterPortInfo selects entries in them.
  FillPortLists();
  UpdatePrinterPortInfo();
  const bool database = m_settings->IsDatabaseServerSupported();
  m_view->ShowDatabaseGroup(database);
  if (database) {
    wxString address = m_settings->GetDatabaseServerIP();
    // The loop-back address is stored as well as shown, so that form and settings agree even if
    // the user does not touch the field.
    if (NeedsLocalAddress(address)) {
      address = kLocalAddress;
      m_settings->SetDatabaseServerIP(address);
    }
    f->m_databaseHostText->SetValue(address);
  }
  // Has to follow UpdatePrinterPortInfo: that call picks the layout, and the option rows depend on
  // whether the layout shows the export group.
  UpdateExportSettingsModule(false);
  FillVisualCorrectionList();
  UpdateSpeedSection();
  UpdateVisualCorrection();
  m_view->HideTestControls();
  m_view->Relayout();
  // Takes away a message left over from an earlier page check.
  m_view->ShowMessage(wxString());
}

void CDeviceConnectionPresenter::FillPortLists() {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  // Pairs each port type with its list: 8 with the system printers, 4 with the ports.
  for (const auto& [type, choice] : {std::pair<int, wxChoice*>{8, f->m_systemPrinterChoice}, {4, f->m_portChoice}}) {
    std::vector<wxString> names;
    const int ticket = m_settings->GetPortTicketId(type);
    // A negative ticket id means there is nothing to ask for, so the choice is refilled from an
    // empty list.
    if (ticket >= 0) m_settings->GetPortNames(ticket, names);
    CDeviceConnectionView::RefillPortChoice(choice, names);
  }
}

// Locks or hides the protocol controls as the printer demands. Bit 1 wins over bit 2: a mask of 3
// disables the four controls and leaves the row shown. Callers run it after SelectProtocol, which
// enables one of the two fields again.
void CDeviceConnectionPresenter::ApplyVisibilityMask() {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  const int visibility = m_settings->GetPrinterVisibilityMask();
  if (visibility & 1) {
    for (wxWindow* w : std::initializer_list<wxWindow*>{f->m_rawPortRadio, f->m_rawPortText, f->m_lprQueueRadio,
                                                        f->m_lprQueueText})
      w->Disable();
  } else if (visibility & 2) {
    m_view->ShowIpProtocolRow(false);
  }
}

// Ticks the protocol's radio and enables its field; a protocol the printer fixes locks the other.
void CDeviceConnectionPresenter::SelectProtocol(int protocol, bool fixed) {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  // Whatever is not 2 counts as raw port.
  const bool lpr = protocol == 2;
  f->m_rawPortRadio->SetValue(!lpr);
  f->m_lprQueueRadio->SetValue(lpr);
  f->m_rawPortText->Enable(!lpr);
  f->m_lprQueueText->Enable(lpr);
  // With protocol 2 fixed by the printer, the raw port radio is disabled and the user cannot
  // switch away.
  if (fixed) (lpr ? f->m_rawPortRadio : f->m_lprQueueRadio)->Disable();
}

// Shows the stored connection: it resets the rows, picks the port type to show and fills the
// fields of that type. The port type in the settings is read but not changed here.
void CDeviceConnectionPresenter::UpdatePrinterPortInfo() {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  const int mask = m_settings->GetPrinterPortTypes();
  const int current = m_settings->GetPortType();
  ResetConnectionRows(*f, mask);
  m_view->Relayout();
  // The stored type holds only if the printer supports it. With a stored 2 and a mask of 68, which
  // is 64 + 4, 2 & 68 is 0 and the printer's default type is shown instead.
  const int type = (current & mask) ? current : m_settings->GetDefaultPortType();
  // Type 128 writes files over the network, so it shares the address and protocol fields with type
  // 2; its own list entry and layout are set further down.
  if (type == 2 || type == 128) {
    SelectText(f->m_connectionTypeChoice, T("k_Client_PrintviaIPNetWork"));
    m_view->EnableNetworkGroup();
    wxString address = m_settings->GetPortName();
    if (NeedsLocalAddress(address)) {
      address = kLocalAddress;
      m_settings->SetPortName(address);
    }
    f->m_ipAddressText->ChangeValue(address);
    int protocol = m_settings->GetPrinterIpProtocol();
    // -1 means the printer leaves the protocol open, and the one in the settings is used.
    const bool fixed = protocol != -1;
    if (!fixed) protocol = m_settings->GetIpProtocol();
    SelectProtocol(protocol, fixed);
    if (protocol != 2) {
      int port = m_settings->GetPrinterRawPort();
      // The printer's own port comes first, then the stored one, then 9100. With 0 from the
      // printer and 9101 stored, 9101 is shown.
      if (port < 1) port = m_settings->GetRawPort();
      if (port < 1) port = kDefaultRawPort;
      f->m_rawPortText->ChangeValue(wxString::Format("%d", port));
    } else {
      f->m_lprQueueText->ChangeValue(m_settings->GetLprQueueName());
    }
    if (type == 128) {
      SelectText(f->m_connectionTypeChoice, T("k_Client_Fileoutput"));
      m_view->ShowFileOverNetworkLayout(true);
    } else {
      m_view->ShowNetworkLayout(true);
    }
    // Comes after the layout call and SelectProtocol so that neither can undo what the mask hides
    // or disables.
    ApplyVisibilityMask();
  } else if (type == 4 || type == 8) {
    wxChoice* choice = type == 4 ? f->m_portChoice : f->m_systemPrinterChoice;
    SelectText(f->m_connectionTypeChoice, T(type == 4 ? "k_Client_PrintviaPort" : "k_Client_PrinttoSytemPrinter"));
    choice->Enable();
    const int index = choice->FindString(m_settings->GetPortName(), true);
    if (index != wxNOT_FOUND) {
      choice->SetSelection(index);
    } else if (!choice->IsEmpty()) {
      choice->SetSelection(0);
      // SetSelection raises no event, so the handler is called directly to store the port now
      // shown.
      if (type == 4) OnPortChoiceSelected();
    }
    if (type == 4) m_view->ShowPortLayout(true);
    else m_view->ShowSystemPrinterLayout(true);
  } else if (type == 64 || type == 256) {
    SelectText(f->m_connectionTypeChoice, T("k_Client_Fileoutput"));
    m_view->ShowFileLayout(true);
  } else if (type == 512) {
    SelectText(f->m_connectionTypeChoice, T("k_Client_PrintviaIPNetWork"));
    f->m_addressCtrl->Enable();
    f->m_connectButton->Enable();
    wxString address = m_settings->GetPortName();
    // The port name is shared by the connection types. A name such as "LPT1" from another type is
    // no web address, so it is dropped here in favour of the default.
    if (!address.StartsWith("http")) address.clear();
    address.Trim(true);
    if (address.empty()) {
      f->m_addressCtrl->SetURL(wxString::Format("%s://%s:%s", "http", kLocalAddress, "8013"));
      f->m_addressCtrl->TransferToControls();
      // The settings hold no usable address at this point, so the default just shown, http on the
      // loop-back address with port 8013, is written to them.
      WriteJDFAddress();
    } else {
      f->m_addressCtrl->SetURL(address);
      f->m_addressCtrl->TransferToControls();
    }
    const bool jdfExport = m_settings->IsJDFExportSupported();
    const bool netExport = m_settings->IsNetworkExportSupported();
    if (jdfExport) {
      f->m_exportFolderSelectButton->Enable(m_model->IsLocalServer());
      m_view->ShowJDFExportLayout(true);
      QLOG(4, netExport ? "CDeviceConnectionPresenter::HandleJDFPort: JDFExport And Network Export is supported for this device."
                        : "CDeviceConnectionPresenter::HandleJDFPort: JDFExport is supported but Network Export not supported for this device.");
    } else {
      m_view->ShowJDFLayout(true);
      QLOG(4, "CDeviceConnectionPresenter::HandleJDFPort: JDFExport And Network Export is not supported for this device.");
    }
  }
}

// Starts a network connection afresh after the user picked it. Unlike UpdatePrinterPortInfo, which
// shows what is stored, it puts defaults into both the form and the settings: loop-back address,
// protocol, and port or empty queue.
void CDeviceConnectionPresenter::SetUpNetworkPort() {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  m_view->EnableNetworkGroup();
  f->m_ipAddressText->ChangeValue(kLocalAddress);
  m_settings->SetPortName(kLocalAddress);
  int protocol = m_settings->GetPrinterIpProtocol();
  const bool fixed = protocol != -1;
  if (!fixed) protocol = m_settings->GetIpProtocol();
  if (protocol == 2) {
    SelectProtocol(2, fixed);
    f->m_lprQueueText->ChangeValue(wxString());
    m_settings->SetLprQueueName(wxString());
    m_settings->SetIpProtocol(2);
  } else {
    // Another fixed value than 1 or 2 is treated as raw port too, but then the queue radio is not
    // locked.
    SelectProtocol(1, fixed && protocol == 1);
    // The printer's own port is used only if its protocol is 1; otherwise, or when that port is
    // below 1, it is 9100.
    int port = protocol == 1 ? m_settings->GetPrinterRawPort() : kDefaultRawPort;
    if (port < 1) port = kDefaultRawPort;
    f->m_rawPortText->ChangeValue(wxString::Format("%d", port));
    m_settings->SetRawPort(port);
    m_settings->SetIpProtocol(1);
  }
  ApplyVisibilityMask();
  m_settings->SetPortType(2);
}

// Switches to a port (4) or a system printer (8) and takes the first entry of its list as the new
// port name.
void CDeviceConnectionPresenter::ChooseLocalPort(int portType) {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  wxChoice* choice = portType == 4 ? f->m_portChoice : f->m_systemPrinterChoice;
  if (portType == 4) m_view->ShowPortLayout(true);
  else m_view->ShowSystemPrinterLayout(true);
  choice->Enable();
  m_settings->SetPortType(portType);
  if (!choice->IsEmpty()) {
    choice->SetSelection(0);
    // Selecting in code raises no event, so the handler that stores the name is called by hand.
    if (portType == 4) OnPortChoiceSelected();
    else OnSystemPrinterSelected();
  } else {
    // With an empty list, the name left by the former connection type must not stay in the
    // settings.
    m_settings->SetPortName(wxString());
  }
  if (m_settings->GetPrinterType() == 7) m_view->EnableExportControls(false);
}

// Compares the chosen text with the translated entries, so the entries must come from the same
// translation keys. Choosing file output takes one of two ways, depending on whether the stored
// port type is already 128.
void CDeviceConnectionPresenter::OnConnectionTypeChoiceChanged() {
  QTRACE_SCOPE();
  CQorvikOutputDeviceConnection* f = m_view->Form();
  const wxString chosen = f->m_connectionTypeChoice->GetStringSelection();
  const bool seven = m_settings->GetPrinterType() == 7;
  bool tail = false;
  if (chosen == T("k_Client_Fileoutput") && m_settings->GetPortType() != 128) {
    m_view->ShowFileLayout(true);
    const int fallback = m_settings->GetDefaultPortType();
    // A printer whose default is 64 or 128 keeps that type; with another default, such as 2, file
    // output becomes 256.
    m_settings->SetPortType(fallback == 64 || fallback == 128 ? fallback : 256);
    m_settings->SetPortName(wxString());
    f->m_exportFolderSelectButton->Enable(m_model->IsLocalServer());
    if (seven) m_view->EnableExportControls(false);
    // Must come after SetPortType, because the export rows are worked out from the stored port
    // type.
    UpdateExportSettingsModule(true);
    UpdateSpeedSection();
  } else if (chosen == T("k_Client_Fileoutput")) {
    // The stored type is 128 here, so the network file layout is built again from the settings
    // instead of being reset.
    FillPortLists();
    UpdatePrinterPortInfo();
    UpdateExportSettingsModule(true);
    FillVisualCorrectionList();
    UpdateVisualCorrection();
    m_settings->SetPortType(m_settings->GetDefaultPortType());
    f->m_exportFolderSelectButton->Enable(m_model->IsLocalServer());
    tail = true;
  } else if (chosen == T("k_Client_PrintviaIPNetWork")) {
    // A printer that supports the JDF port uses type 512 for its network connection, the others
    // type 2.
    if (m_settings->SupportsJDFPort()) {
      HandleJDFPort(true);
    } else {
      m_view->ShowNetworkLayout(true);
      SetUpNetworkPort();
    }
    tail = true;
  } else if (chosen == T("k_Client_PrintviaPort")) {
    ChooseLocalPort(4);
  } else if (chosen == T("k_Client_PrinttoSytemPrinter")) {
    ChooseLocalPort(8);
  }
  if (tail) {
    if (seven) m_view->EnableExportControls(false);
    UpdateSpeedSection();
  }
  m_view->HideTestControls();
  m_view->Relayout();
}

// Stored as typed, even when empty; the next fill of the form replaces an empty or web address
// with the loop-back address.
void CDeviceConnectionPresenter::OnIPADDChanged() {
  QTRACE_SCOPE();
  m_settings->SetPortName(m_view->Form()->m_ipAddressText->GetValue());
}

// Choosing a protocol starts it from its defaults and empties the queue name, so a queue entered
// earlier does not come back.
void CDeviceConnectionPresenter::OnNetworkRAWPortSelected() {
  QTRACE_SCOPE();
  CQorvikOutputDeviceConnection* f = m_view->Form();
  m_settings->SetIpProtocol(1);
  m_settings->SetRawPort(kDefaultRawPort);
  m_settings->SetLprQueueName(wxString());
  f->m_rawPortRadio->SetValue(true);
  f->m_lprQueueRadio->SetValue(false);
  f->m_rawPortText->ChangeValue(wxString::Format("%d", kDefaultRawPort));
  f->m_lprQueueText->ChangeValue(wxString());
}

void CDeviceConnectionPresenter::OnNetworkRAWPortChange() {
  QTRACE_SCOPE();
  long port = 0;
  const wxString text = m_view->Form()->m_rawPortText->GetValue();
  // Text that is not wholly a number, such as "91a", is stored as 9100; the field keeps what was
  // typed so that the user can go on.
  if (text.empty() || !text.ToLong(&port)) port = kDefaultRawPort;
  m_settings->SetRawPort(static_cast<int>(port));
}

// The queue starts empty in both form and settings; the raw port number stays stored.
void CDeviceConnectionPresenter::OnNetworkLPRPortSelected() {
  QTRACE_SCOPE();
  CQorvikOutputDeviceConnection* f = m_view->Form();
  m_settings->SetIpProtocol(2);
  m_settings->SetLprQueueName(wxString());
  f->m_rawPortRadio->SetValue(false);
  f->m_lprQueueRadio->SetValue(true);
  f->m_lprQueueText->ChangeValue(wxString());
}

void CDeviceConnectionPresenter::OnNetworkLPRPortChange() {
  QTRACE_SCOPE();
  m_settings->SetLprQueueName(m_view->Form()->m_lprQueueText->GetValue());
}

// The placeholder entry is no port: it leaves the name empty, so the page check asks for a valid port.
void CDeviceConnectionPresenter::OnPortChoiceSelected() {
  QTRACE_SCOPE();
  const wxString name = m_view->Form()->m_portChoice->GetStringSelection();
  m_settings->SetPortName(name == T("kNoPortAvailable") ? wxString() : name);
}

void CDeviceConnectionPresenter::OnSystemPrinterSelected() {
  // The placeholder is stored as an empty name, as for the ports.
  const wxString name = m_view->Form()->m_systemPrinterChoice->GetStringSelection();
  m_settings->SetPortName(name == T("kNoPortAvailable") ? wxString() : name);
}

void CDeviceConnectionPresenter::OnJDFAddressChanged() { WriteJDFAddress(); }

// A partial address (an emptied or out-of-range port, no host) is not written: the name written
// before stays, and Finish says why it cannot go on.
void CDeviceConnectionPresenter::WriteJDFAddress() {
  CIPCtrl* const address = m_view->Form()->m_addressCtrl;
  if (address->HasValidURL()) m_settings->SetPortName(address->GetURL());
}

void CDeviceConnectionPresenter::OnDatabaseIPAddressChanged() {
  QTRACE_SCOPE();
  wxTextCtrl* field = m_view->Form()->m_databaseHostText;
  wxString text = field->GetValue();
  // The field stays empty so the user can go on typing; just the settings get the loop-back
  // address.
  if (text.empty()) {
    m_settings->SetDatabaseServerIP(kLocalAddress);
    return;
  }
  if (text.length() > kMaxDatabaseAddress) {
    // A text of 300 characters is cut to 258 in the field too, so that form and settings hold the
    // same. ChangeValue keeps this from raising another change event.
    text.Truncate(kMaxDatabaseAddress);
    field->ChangeValue(text);
  }
  m_settings->SetDatabaseServerIP(text);
}

void CDeviceConnectionPresenter::OnPrintBidirectionalChanged() {
  // The stored value runs against the box: ticked is 0, unticked is 1. UpdateSpeedSection reads it
  // back the same way.
  m_settings->SetPrintDirection(m_view->Form()->m_printBidirectionalCheck->GetValue() ? 0 : 1);
}

void CDeviceConnectionPresenter::OnRipAndPrintChanged() {
  m_settings->SetRipAndPrint(m_view->Form()->m_ripAndPrintOnTheFlyCheck->GetValue() ? 1 : 0);
}

void CDeviceConnectionPresenter::ShowJDFFolder() {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  const wxString path = m_settings->GetJDFListenerPath();
  f->m_exportPathText->SetLabel(ConvertSlashesToBackslashes(ShortenPath(path, true)));
  f->m_exportPathText->SetToolTip(ConvertSlashesToBackslashes(path));
}

// Switches to port type 512 with the layout for printers that can or cannot export JDF. Network
// export makes a difference to the log text alone.
void CDeviceConnectionPresenter::HandleJDFPort(bool show) {
  const bool jdfExport = m_settings->IsJDFExportSupported();
  const bool netExport = m_settings->IsNetworkExportSupported();
  if (jdfExport) {
    m_view->ShowJDFExportLayout(show);
    EnableJDFPort();
    // EnableJDFPort has just stored type 512, which this call needs in order to treat the export
    // folder as a JDF folder.
    UpdateExportSettingsModule(true);
    QLOG(4, netExport ? "CDeviceConnectionPresenter::HandleJDFPort: JDFExport And Network Export is supported for this device."
                      : "CDeviceConnectionPresenter::HandleJDFPort: JDFExport is supported but Network Export not supported for this device.");
    return;
  }
  CQorvikOutputDeviceConnection* f = m_view->Form();
  m_view->ShowJDFLayout(show);
  f->m_addressCtrl->Enable();
  f->m_connectButton->Enable();
  m_settings->SetPortType(512);
  // Keeps the earlier port name if the control holds no whole address.
  WriteJDFAddress();
  ShowJDFFolder();
  QLOG(4, "CDeviceConnectionPresenter::HandleJDFPort: JDFExport And Network Export is not supported for this device.");
}

void CDeviceConnectionPresenter::EnableJDFPort() {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  f->m_exportFolderSelectButton->Enable();
  f->m_addressCtrl->Enable();
  f->m_connectButton->Enable();
  m_settings->SetPortType(512);
  WriteJDFAddress();
}

void CDeviceConnectionPresenter::UpdateSpeedSection() {
  CQorvikOutputDeviceConnection* f = m_view->Form();
  const bool hasPort = m_settings->HasPortType();
  const bool direction = m_settings->IsPrintDirectionSupported();
  const bool feature6 = SupportedFeatureAdapter().IsFeature6Supported();
  // The row is shown when at least one of its two boxes is, so it does not stand there empty.
  m_view->ShowSpeedRow(hasPort || (direction && !feature6));
  f->m_ripAndPrintOnTheFlyCheck->Show(hasPort);
  f->m_printBidirectionalCheck->Show(direction && !feature6);
  if (hasPort) f->m_ripAndPrintOnTheFlyCheck->SetValue(m_settings->GetRipAndPrint() > 0);
  // Values of 0 and below count as bidirectional, so an unset negative value ticks the box.
  if (direction) f->m_printBidirectionalCheck->SetValue(m_settings->GetPrintDirection() <= 0);
}
