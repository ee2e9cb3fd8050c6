/*
 * Holds the connection page's controls and sizers as public pointers, so that the code around it
 * can fill, enable and hide them directly. ResetConnectionRows brings the rows to their starting
 * state, and DeviceConnectionProperties then works on the same controls, going through the form
 * for sizers such as m_speedTitleSizer when a whole row has to appear or vanish. The pointers do
 * not own anything: wxWidgets deletes child windows with their parent, and sizers with the window
 * or sizer they belong to.
 */
#pragma once
// The fixed layout of a device's connection page: connection type, system printer, IP address
// and protocol, port, server address with Connect, export path, export settings, device
// information, speed and database server. It only builds controls and sizers (ids 1000 to
// 1058 in creation order); the connection page gives them texts and behaviour.
#include <wx/panel.h>

// Forward declarations are enough for pointers. A source file that calls a control, or converts it
// to wxWindow*, has to include that control's own header.
class CIPCtrl;
class CImageButton;
class CTransparentStaticText;
class VarnockTextCtrl;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxFlexGridSizer;
class wxRadioButton;
class wxSpinCtrlDbl;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class CQorvikOutputDeviceConnection : public wxPanel {
 public:
  // The default style lets the Tab key move between the controls; a caller that passes its own
  // style has to include wxTAB_TRAVERSAL to keep that.
  CQorvikOutputDeviceConnection(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
  ~CQorvikOutputDeviceConnection() override = default;

  wxStaticLine* m_databaseLine = nullptr;
  wxBoxSizer* m_topSizer = nullptr;
  wxBoxSizer* m_mainSizer = nullptr;
  // 1: connection type.
  CTransparentStaticText* m_connectionTypeLabel = nullptr;
  // ResetConnectionRows rebuilds the entries from the port types the printer offers, so an entry's
  // position depends on the printer and is not a port type.
  wxChoice* m_connectionTypeChoice = nullptr;
  wxBoxSizer* m_separatorSizer = nullptr;
  wxStaticLine* m_separatorLine = nullptr;
  // 2: system printer.
  wxBoxSizer* m_systemPrinterSizer = nullptr;
  wxStaticText* m_systemPrinterLabel = nullptr;
  wxChoice* m_systemPrinterChoice = nullptr;
  // 3: IP address and protocol.
  wxBoxSizer* m_networkSizer = nullptr;
  wxFlexGridSizer* m_ipAddressGrid = nullptr;
  CTransparentStaticText* m_ipAddressLabel = nullptr;
  wxStaticText* m_ipAddressInfoText = nullptr;
  VarnockTextCtrl* m_ipAddressText = nullptr;
  wxButton* m_testPrinterButton = nullptr;
  wxBoxSizer* m_ipProtocolSizer = nullptr;
  CTransparentStaticText* m_ipProtocolLabel = nullptr;
  wxBoxSizer* m_protocolOptionsSizer = nullptr;
  wxBoxSizer* m_rawPortSizer = nullptr;
  // Shares one group with m_lprQueueRadio and m_noProtocolRadio: switching one on switches the
  // others off, which is how both visible buttons are cleared.
  wxRadioButton* m_rawPortRadio = nullptr;
  VarnockTextCtrl* m_rawPortText = nullptr;
  wxBoxSizer* m_lprQueueSizer = nullptr;
  wxRadioButton* m_lprQueueRadio = nullptr;
  VarnockTextCtrl* m_lprQueueText = nullptr;
  // Never shown: GTK keeps one radio of a group on, and this one stands for neither protocol.
  wxRadioButton* m_noProtocolRadio = nullptr;
  // 4: port.
  wxBoxSizer* m_portSizer = nullptr;
  wxStaticText* m_portLabel = nullptr;
  wxChoice* m_portChoice = nullptr;
  // 5: server address and export path.
  wxBoxSizer* m_addressSizer = nullptr;
  wxFlexGridSizer* m_addressGrid = nullptr;
  CIPCtrl* m_addressCtrl = nullptr;
  wxBoxSizer* m_connectSizer = nullptr;
  CTransparentStaticText* m_connectingLabel = nullptr;
  wxButton* m_connectButton = nullptr;
  wxBoxSizer* m_exportPathSizer = nullptr;
  CTransparentStaticText* m_exportPathLabel = nullptr;
  // Holds text for a URL port; for other port types the text and its tooltip are emptied.
  CTransparentStaticText* m_exportPathText = nullptr;
  // 6: export settings.
  wxBoxSizer* m_exportSettingsSizer = nullptr;
  wxCheckBox* m_useDeviceLinkedProfilesCheck = nullptr;
  // The share credentials are shown and hidden through this sizer. wxSizer::Show looks only at
  // direct children unless told otherwise, so m_shareCredentialsSizer has to stay directly inside
  // it.
  wxBoxSizer* m_exportTargetSizer = nullptr;
  wxBoxSizer* m_exportFolderSizer = nullptr;
  CTransparentStaticText* m_exportFolderLabel = nullptr;
  wxBoxSizer* m_exportFolderRowSizer = nullptr;
  // Editable with network export; otherwise the folder is chosen with the select button.
  wxTextCtrl* m_exportFolderText = nullptr;
  wxButton* m_exportFolderSelectButton = nullptr;
  wxBoxSizer* m_shareCredentialsSizer = nullptr;
  wxStaticText* m_userNameLabel = nullptr;
  wxTextCtrl* m_userNameText = nullptr;
  wxBoxSizer* m_passwordLabelSizer = nullptr;
  wxStaticText* m_passwordLabel = nullptr;
  // Emptied each time the credentials are refreshed, so a result does not stay beside another
  // folder or user name.
  wxStaticText* m_shareTestStatusLabel = nullptr;
  wxBoxSizer* m_passwordRowSizer = nullptr;
  // Holds the password as typed; the ticket gets its scrambled form.
  wxTextCtrl* m_passwordText = nullptr;
  wxButton* m_testShareButton = nullptr;
  wxBoxSizer* m_namingSizer = nullptr;
  wxStaticText* m_namingLabel = nullptr;
  wxBoxSizer* m_namingRowSizer = nullptr;
  // Lists the default patterns and also takes a pattern of the user's own.
  wxComboBox* m_namingCombo = nullptr;
  CImageButton* m_namingImageButton = nullptr;
  wxStaticText* m_namingExampleText = nullptr;
  CTransparentStaticText* m_deviceLinkProfileLabel = nullptr;
  // Usable while m_useDeviceLinkedProfilesCheck is ticked.
  wxChoice* m_deviceLinkProfileChoice = nullptr;
  CTransparentStaticText* m_printerProfileLabel = nullptr;
  wxChoice* m_printerProfileChoice = nullptr;
  wxFlexGridSizer* m_compressionGrid = nullptr;
  CTransparentStaticText* m_compressionLabel = nullptr;
  CTransparentStaticText* m_resolutionLabel = nullptr;
  // Entries carry their compression code as client data, except the single placeholder shown when
  // the choice does not apply.
  wxChoice* m_compressionChoice = nullptr;
  // For printer type 8 this shows half of the stored resolution, and an edit is doubled again
  // before it is stored.
  wxSpinCtrlDbl* m_resolutionSpin = nullptr;
  CTransparentStaticText* m_resolutionUnitLabel = nullptr;
  CTransparentStaticText* m_visualCorrectionLabel = nullptr;
  wxChoice* m_visualCorrectionChoice = nullptr;
  wxCheckBox* m_keepInputResolutionCheck = nullptr;
  // 7: device information.
  wxBoxSizer* m_deviceInfoSizer = nullptr;
  wxStaticText* m_deviceInfoTitle = nullptr;
  wxStaticLine* m_deviceInfoLine = nullptr;
  wxStaticText* m_deviceStatusLabel = nullptr;
  wxStaticText* m_integrationVersionLabel = nullptr;
  // 8: speed.
  wxBoxSizer* m_speedSizer = nullptr;
  // Shown if at least one of the two speed options applies, so the title does not stand over an
  // empty row.
  wxBoxSizer* m_speedTitleSizer = nullptr;
  wxStaticLine* m_speedLine = nullptr;
  wxStaticText* m_speedTitle = nullptr;
  // Ticked is stored as print direction 0 and unticked as 1.
  wxCheckBox* m_printBidirectionalCheck = nullptr;
  wxCheckBox* m_ripAndPrintOnTheFlyCheck = nullptr;
  // 9: database server.
  wxBoxSizer* m_databaseSizer = nullptr;
  wxStaticText* m_databaseTitle = nullptr;
  wxStaticText* m_databaseHostLabel = nullptr;
  wxStaticText* m_databaseTestStatusLabel = nullptr;
  VarnockTextCtrl* m_databaseHostText = nullptr;
  wxButton* m_testDatabaseButton = nullptr;

 private:
  // The order in which these methods create controls fixes the ids and the Tab order, so a control
  // added in the middle shifts those after it.
  void BuildConnectionType();
  void BuildSystemPrinter();
  void BuildNetwork();
  void BuildPort();
  void BuildAddress();
  void BuildExportSettings();
  void BuildExportTarget();
  void BuildDeviceInfo();
  void BuildSpeed();
  void BuildDatabase();
};
