#pragma once
// The connection page of one output device: how the server reaches the device's printer (IP
// address with raw port or LPR queue, a port, a system printer, a JDF address, or file output
// to an export folder), the export, naming, colour, resolution and speed settings, and the
// printer, share and database tests the server answers through ticket keys. Every setting is
// a pending change of the device ticket until the enclosing manager saves, or a test sends the
// pending changes to the server first.
#include <wx/string.h>

#include "PropertiesBase/SubPropertiesPanelBase.h"

class CQorvikOutputDeviceConnection;
class CIPCtrl;
class CImageButton;
class CTransparentStaticText;
class VarnockTextCtrl;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxRadioButton;
class wxSpinCtrlDbl;
class wxStaticText;
class wxTextCtrl;

// The address a JDF device without one is shown with.
inline constexpr const char* kDefaultJDFAddress = "http://127.0.0.1:8010";
inline constexpr int kDeviceConnectionPanelId = 2811;

class DeviceConnectionProperties : public SubPropertiesPanelBase {
 public:
  // Builds the form; the page is filled once the ticket is set (UpdateProperties).
  DeviceConnectionProperties(wxWindow* parent, wxWindowID id = wxID_ANY);
  ~DeviceConnectionProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return kDeviceConnectionPanelId; }
  // A raw port outside the address control's port range on an IP connection, or a JDF address
  // without a host or a valid port, stops the save with a message.
  bool ValidateInput() override;

  CQorvikOutputDeviceConnection* GetForm() const { return m_form; }

  void UpdatePrinterPortInfo();
  void FillPortChoices();
  void UpdateDatabaseServerRow();
  void UpdateExportSettingsModule(bool write);
  void EnableExportFolderControls(bool enable);
  void UpdateSpeedOptions();
  void UpdateNamingExample(wxString pattern);
  void FillVisualCorrectionChoice();
  void UpdateVisualCorrectionChoice();

 private:
  // Connection types chosen by the user.
  void HandleJDFPort(bool show);
  void ApplyJDFPort();
  void ApplyJDFPortWithoutExport();
  void ApplyIpNetworkPort();
  void ApplyVisibilityMask();
  int EffectiveProtocol();
  void ShowJDFListenerPath();
  void WriteJDFAddress();
  // Shows the message and answers false.
  bool RefuseInput(const char* messageKey);

  // Rows.
  void ShowRows(bool show, bool systemPrinter, bool network, bool port, bool address, bool exportSettings,
                bool deviceInfo, const char* caption);
  void ShowFileOutputRows(bool show);
  void ShowSystemPrinterRows(bool show);
  void ShowIpNetworkRows(bool show);
  void ShowPortRows(bool show);
  void ShowJDFRows(bool show);
  void ShowJDFRowsWithExportFolder(bool show);
  void ShowJDFRowsWithDeviceInfo(bool show);
  void SetProtocolRadios(bool raw, bool lpr);

  // Requests and their answers.
  bool AcceptPendingChanges();
  bool SendRequest(const char* command, int code);
  void EndRequest(const char* key, wxButton* button, wxStaticText* status);
  // A modal error popup with the text of the key.
  void ShowFailure(const char* messageKey);
  void ShowPrinterTestResult(int ticketId);
  void ShowDatabaseTestResult(int ticketId);
  void ShowNetworkShareTestResult();
  void ShowResultPopup(const wxString& title, const wxString& message);
  wxString PrinterTestMessage(int result, int portType, int ticketId);
  void RefreshForPrinter();

  // Export settings.
  void DisableExportSettings();
  void ShowExportControls(int printerType);
  void UpdateShareCredentials(wxString folder);
  void UpdateDeviceLinkProfileChoice(bool enable);
  void UpdatePrinterProfileChoice(bool enable);
  void UpdateCompressionChoice(bool enable);
  void UpdateNamingChoices();
  wxString StartFolder();
  void WriteExportFolder(const wxString& folder);

  // Handlers.
  void OnConnectionTypeChanged(wxCommandEvent& event);
  void OnIpAddressChanged(wxCommandEvent& event);
  void OnRawPortSelected(wxCommandEvent& event);
  void OnLprQueueSelected(wxCommandEvent& event);
  void OnRawPortChanged(wxCommandEvent& event);
  void OnLprQueueNameChanged(wxCommandEvent& event);
  void OnPortChanged(wxCommandEvent& event);
  void OnSystemPrinterChanged(wxCommandEvent& event);
  void OnAddressChanged(wxCommandEvent& event);
  void OnDatabaseServerChanged(wxCommandEvent& event);
  void OnTestPrinter(wxCommandEvent& event);
  void OnConnect(wxCommandEvent& event);
  void OnTestNetworkShare(wxCommandEvent& event);
  void OnTestDatabaseServer(wxCommandEvent& event);
  void OnKeyChanged(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  void OnExportFolderChanged(wxCommandEvent& event);
  void OnSelectExportFolder(wxCommandEvent& event);
  void OnUserNameChanged(wxCommandEvent& event);
  void OnPasswordChanged(wxCommandEvent& event);
  void OnNamingSelected(wxCommandEvent& event);
  void OnNamingTextChanged(wxCommandEvent& event);
  void OnUseDeviceLinkedProfilesChecked(wxCommandEvent& event);
  void OnDeviceLinkProfileChanged(wxCommandEvent& event);
  void OnPrinterProfileChanged(wxCommandEvent& event);
  void OnCompressionChanged(wxCommandEvent& event);
  void OnResolutionChanged(wxCommandEvent& event);
  void OnVisualCorrectionChanged(wxCommandEvent& event);
  void OnKeepInputResolutionChecked(wxCommandEvent& event);
  void OnPrintBidirectionalChecked(wxCommandEvent& event);
  void OnRipAndPrintOnTheFlyChecked(wxCommandEvent& event);

  CQorvikOutputDeviceConnection* m_form = nullptr;
  wxChoice* m_connectionTypeChoice = nullptr;
  wxChoice* m_systemPrinterChoice = nullptr;
  CTransparentStaticText* m_ipAddressLabel = nullptr;
  CTransparentStaticText* m_ipProtocolLabel = nullptr;
  wxStaticText* m_ipAddressInfoText = nullptr;
  VarnockTextCtrl* m_ipAddressText = nullptr;
  wxButton* m_testPrinterButton = nullptr;
  wxRadioButton* m_rawPortRadio = nullptr;
  VarnockTextCtrl* m_rawPortText = nullptr;
  wxRadioButton* m_lprQueueRadio = nullptr;
  VarnockTextCtrl* m_lprQueueText = nullptr;
  // GTK cannot switch a whole radio group off: this hidden member holds "neither".
  wxRadioButton* m_noProtocolRadio = nullptr;
  wxChoice* m_portChoice = nullptr;
  CIPCtrl* m_addressCtrl = nullptr;
  CTransparentStaticText* m_connectingLabel = nullptr;
  wxButton* m_connectButton = nullptr;
  CTransparentStaticText* m_exportPathText = nullptr;
  CTransparentStaticText* m_exportFolderLabel = nullptr;
  wxTextCtrl* m_exportFolderText = nullptr;
  wxButton* m_exportFolderSelectButton = nullptr;
  wxTextCtrl* m_userNameText = nullptr;
  wxTextCtrl* m_passwordText = nullptr;
  wxStaticText* m_shareTestStatusLabel = nullptr;
  wxButton* m_testShareButton = nullptr;
  wxComboBox* m_namingCombo = nullptr;
  CImageButton* m_namingImageButton = nullptr;
  wxStaticText* m_namingExampleText = nullptr;
  wxCheckBox* m_useDeviceLinkedProfilesCheck = nullptr;
  CTransparentStaticText* m_deviceLinkProfileLabel = nullptr;
  wxChoice* m_deviceLinkProfileChoice = nullptr;
  CTransparentStaticText* m_printerProfileLabel = nullptr;
  wxChoice* m_printerProfileChoice = nullptr;
  CTransparentStaticText* m_compressionLabel = nullptr;
  wxChoice* m_compressionChoice = nullptr;
  CTransparentStaticText* m_resolutionLabel = nullptr;
  wxSpinCtrlDbl* m_resolutionSpin = nullptr;
  CTransparentStaticText* m_resolutionUnitLabel = nullptr;
  CTransparentStaticText* m_visualCorrectionLabel = nullptr;
  wxChoice* m_visualCorrectionChoice = nullptr;
  wxCheckBox* m_keepInputResolutionCheck = nullptr;
  wxCheckBox* m_printBidirectionalCheck = nullptr;
  wxCheckBox* m_ripAndPrintOnTheFlyCheck = nullptr;
  wxStaticText* m_deviceStatusLabel = nullptr;
  wxStaticText* m_integrationVersionLabel = nullptr;
  wxStaticText* m_databaseTestStatusLabel = nullptr;
  VarnockTextCtrl* m_databaseHostText = nullptr;
  wxButton* m_testDatabaseButton = nullptr;

  bool m_controlsReady = false;
  wxString m_ipAddress = "127.0.0.1";

  wxDECLARE_EVENT_TABLE();
};
