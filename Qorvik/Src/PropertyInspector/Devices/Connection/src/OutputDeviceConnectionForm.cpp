/*
 * Builds a printer connection settings panel out of wxWidgets controls and nested sizers. The
 * constructor creates an outer and a main vertical sizer, then runs the Build methods one after
 * another; their controls become children of the panel and their sizers end up under m_mainSizer.
 * The order of these calls sets the order on screen, the tab order and which button is the
 * default. Small helpers at the top give the controls a common look and hand an action string to
 * the analytic control factory. Values and layout are set up here, but no events are bound.
 */
#include "Connection/OutputDeviceConnectionForm.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Button.h"
#include "CustomControl/ControlFactory.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "HelperClass/UiResources.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Suffix joined to an action name to form the string passed to the analytic control factory, for
// example "Connect" becomes "Connect|Tab:Printer|Pane:Connection".
constexpr const char* kPane = "|Tab:Printer|Pane:Connection";
constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;
// In a vertical box sizer wxEXPAND gives an item the full width, while the vertical centring has
// no effect because the sizer itself places items along that axis. Debug builds of wxWidgets
// assert on such mixes unless the checks are turned off.
const int kExpandCentreV = wxEXPAND | wxALIGN_CENTER_VERTICAL;

// The layout's flags combine alignments that some sizers ignore; they are part of the layout.
void AllowLayoutFlags() {
  // The static initialiser runs on the first call and not again, however many panels are made. The
  // call returns nothing, so the comma expression supplies the true that the variable needs. The
  // switch is global: it turns the flag checks off for sizers in the whole program, not just for
  // this panel.
  static const bool once = (wxSizerFlags::DisableConsistencyChecks(), true);
  (void)once;
}

CTransparentStaticText* Caption(wxWindow* parent, wxWindowID id, const wxString& text,
                                const wxSize& size = wxDefaultSize, long style = 0) {
  auto* const label = new CTransparentStaticText(parent, id, text, wxDefaultPosition, size, style);
  // A negative width means no wrapping, so the caption breaks only at line breaks in its own text.
  label->Wrap(-1);
  return label;
}

// Wrapping is applied once, to the text present at this moment; a label set later has to be
// wrapped again by whoever sets it. The callers that pass 0 start with empty text, so nothing is
// broken up yet.
wxStaticText* Text(wxWindow* parent, wxWindowID id, const wxString& text, const wxSize& size = wxDefaultSize,
                   int wrap = -1) {
  auto* const label = new wxStaticText(parent, id, text, wxDefaultPosition, size);
  label->Wrap(wrap);
  return label;
}

// The width is fixed and -1 leaves the height to the control. No entries are passed, so the list
// has to be filled after the panel is built.
wxChoice* Choice(wxWindow* parent, wxWindowID id, int width, const char* action) {
  return GetAnalyticControlFactory()->CreateChoice(parent, id, wxDefaultPosition, wxSize(width, -1),
                                                   wxString(action) + kPane, 0);
}

// The visible text doubles as the action name, so rewording a label also changes the string given
// to the analytic factory.
wxCheckBox* Check(wxWindow* parent, wxWindowID id, const char* text, bool checked) {
  wxCheckBox* const box = GetAnalyticControlFactory()->CreateCheckBox(
      parent, id, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, wxCheckBoxNameStr,
      wxString(text) + kPane);
  // SetValue does not send a checkbox event, so setting the starting state does not look like a
  // click by the user.
  box->SetValue(checked);
  return box;
}

// A flat button made the default item as it is created: the last one made stays the default.
wxButton* FlatButton(wxWindow* parent, wxWindowID id, const char* text, const char* action) {
  wxButton* const button = GetAnalyticControlFactory()->CreateFlatButton(parent, id, text, wxDefaultPosition,
                                                                        wxDefaultSize, wxString(action) + kPane);
  // Calls run in the order printer Test, Connect, Select..., share Test, so the share Test button
  // ends up as the default. Moving a Build call or adding another FlatButton changes which button
  // the Enter key triggers.
  button->SetDefault();
  return button;
}

VarnockTextCtrl* Field(wxWindow* parent, wxWindowID id, int width, long style = 0) {
  auto* const field = new VarnockTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxSize(width, -1), style);
  field->SetMaxLength(0);
  return field;
}

// The 20 pixel width is only a minimum: callers add the line with wxEXPAND, which stretches it
// across its sizer.
wxStaticLine* Line(wxWindow* parent, wxWindowID id, const wxSize& size = wxSize(20, -1)) {
  return new wxStaticLine(parent, id, wxDefaultPosition, size, wxLI_HORIZONTAL);
}

// Zero rows lets the sizer work out the row count from its items: 4 items in 2 columns make 2
// rows. Cells fill from left to right in the order of the Add calls, so leaving out an item shifts
// all later ones by one cell.
wxFlexGridSizer* Grid(int columns, int gap) {
  auto* const grid = new wxFlexGridSizer(0, columns, gap, gap);
  grid->SetFlexibleDirection(wxBOTH);
  grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
  return grid;
}

}  // namespace

CQorvikOutputDeviceConnection::CQorvikOutputDeviceConnection(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style) {
  // Has to come before the first Add, since the flags are checked as items are added.
  AllowLayoutFlags();
  m_topSizer = new wxBoxSizer(wxVERTICAL);
  m_mainSizer = new wxBoxSizer(wxVERTICAL);
  BuildConnectionType();
  BuildSystemPrinter();
  BuildNetwork();
  BuildPort();
  BuildAddress();
  BuildExportSettings();
  BuildDeviceInfo();
  BuildSpeed();
  BuildDatabase();
  // Proportion 0 holds m_mainSizer at its minimum height, so the sections added to it with
  // proportion 1 have no spare height to share.
  m_topSizer->Add(m_mainSizer, 0, kExpandCentreV | wxALL, 1);
  // The panel takes ownership of the whole sizer tree here and deletes it with itself. The
  // controls already belong to the panel through their parent argument.
  SetSizer(m_topSizer, true);
  Layout();
  // Resizes the panel to the minimum its contents need, which overrides the size given to the
  // constructor.
  m_topSizer->Fit(this);
}

// Literal ids run from 1000 to 1058 in creation order across the Build methods, so a new control
// needs a number outside that range. The hidden radio button and the lines of the speed and
// database sections use wxID_ANY and can be reached only through their members.
void CQorvikOutputDeviceConnection::BuildConnectionType() {
  m_connectionTypeLabel = Caption(this, 1000, "Connection type");
  m_mainSizer->Add(m_connectionTypeLabel, 0, kExpandCentreV, 0);
  m_connectionTypeChoice = Choice(this, 1001, 400, "Connection type");
  m_mainSizer->Add(m_connectionTypeChoice, 0, wxTOP | wxBOTTOM, 5);
  m_separatorSizer = new wxBoxSizer(wxVERTICAL);
  m_separatorLine = Line(this, 1002);
  m_separatorSizer->Add(m_separatorLine, 0, wxEXPAND, 0);
  m_mainSizer->Add(m_separatorSizer, 0, kExpandCentreV | wxTOP | wxBOTTOM, 10);
}

// Label and choice share one sizer, so a single Show call on m_mainSizer can hide or reveal the
// section as a whole.
void CQorvikOutputDeviceConnection::BuildSystemPrinter() {
  m_systemPrinterSizer = new wxBoxSizer(wxVERTICAL);
  m_systemPrinterLabel = Text(this, 1003, "kSystemprinter");
  m_systemPrinterSizer->Add(m_systemPrinterLabel, 0, kExpandCentreV | wxBOTTOM, 5);
  m_systemPrinterChoice = Choice(this, 1004, 280, "Port Spooler");
  m_systemPrinterSizer->Add(m_systemPrinterChoice, 0, wxALL, 0);
  m_mainSizer->Add(m_systemPrinterSizer, 0, kCentreV, 0);
}

void CQorvikOutputDeviceConnection::BuildNetwork() {
  m_networkSizer = new wxBoxSizer(wxVERTICAL);
  // Two columns with four items: the label and info text form the first row, the address field and
  // Test button the second.
  m_ipAddressGrid = Grid(2, 5);
  m_ipAddressLabel = Caption(this, 1005, "IP address");
  m_ipAddressGrid->Add(m_ipAddressLabel, 0, kCentreV, 0);
  m_ipAddressInfoText = Text(this, 1006, wxEmptyString, wxDefaultSize, 0);
  m_ipAddressGrid->Add(m_ipAddressInfoText, 0, kCentreV, 0);
  m_ipAddressText = Field(this, 1007, 200);
  m_ipAddressGrid->Add(m_ipAddressText, 0, kCentreV | wxBOTTOM, 5);
  m_testPrinterButton = FlatButton(this, 1008, "Test", "Test");
  m_ipAddressGrid->Add(m_testPrinterButton, 0, kCentreV | wxALIGN_RIGHT | wxBOTTOM, 5);
  m_networkSizer->Add(m_ipAddressGrid, 0, kCentreV | wxBOTTOM, 5);

  m_ipProtocolSizer = new wxBoxSizer(wxVERTICAL);
  m_ipProtocolLabel = Caption(this, 1009, "IP protocol");
  m_ipProtocolSizer->Add(m_ipProtocolLabel, 0, kCentreV | wxTOP, 5);
  m_protocolOptionsSizer = new wxBoxSizer(wxVERTICAL);
  m_rawPortSizer = new wxBoxSizer(wxHORIZONTAL);
  // wxRB_GROUP starts a new group. Radio buttons created after it on this panel without that flag
  // join the group, so creation order matters here.
  m_rawPortRadio = new wxRadioButton(this, 1010, "Raw on port", wxDefaultPosition, wxSize(206, -1), wxRB_GROUP);
  m_rawPortRadio->SetValue(true);
  m_rawPortRadio->Enable(false);
  m_rawPortSizer->Add(m_rawPortRadio, 0, kCentreV | wxALIGN_RIGHT, 0);
  m_rawPortText = Field(this, 1011, 70);
  m_rawPortSizer->Add(m_rawPortText, 0, 0, 0);
  m_protocolOptionsSizer->Add(m_rawPortSizer, 0, kExpandCentreV | wxTOP | wxBOTTOM, 5);
  m_lprQueueSizer = new wxBoxSizer(wxHORIZONTAL);
  m_lprQueueRadio = new wxRadioButton(this, 1012, "LPR queue", wxDefaultPosition, wxSize(206, -1));
  // Selecting this button clears the raw port button set just before, so the panel starts with LPR
  // queue selected and the raw port button disabled.
  m_lprQueueRadio->SetValue(true);
  m_lprQueueSizer->Add(m_lprQueueRadio, 0, kCentreV | wxALIGN_RIGHT, 0);
  m_lprQueueText = Field(this, 1013, 70);
  m_lprQueueSizer->Add(m_lprQueueText, 0, kCentreV | wxTOP, 5);
  // Third member of the same group, kept out of every sizer so that it takes no room. A radio
  // group cannot normally be emptied, but selecting this hidden button leaves both visible ones
  // unselected.
  m_noProtocolRadio = new wxRadioButton(this, wxID_ANY, wxEmptyString);
  m_noProtocolRadio->Hide();
  m_protocolOptionsSizer->Add(m_lprQueueSizer, 0, kExpandCentreV, 0);
  m_ipProtocolSizer->Add(m_protocolOptionsSizer, 0, kCentreV, 0);
  m_networkSizer->Add(m_ipProtocolSizer, 0, kCentreV, 0);
  m_mainSizer->Add(m_networkSizer, 0, kCentreV, 0);
}

// Same label over choice shape as the system printer section, in a sizer of its own so that the
// two can be shown independently.
void CQorvikOutputDeviceConnection::BuildPort() {
  m_portSizer = new wxBoxSizer(wxVERTICAL);
  m_portLabel = Text(this, 1014, "kPort");
  m_portSizer->Add(m_portLabel, 0, kExpandCentreV | wxBOTTOM, 5);
  m_portChoice = Choice(this, 1015, 280, "Print via port");
  m_portSizer->Add(m_portChoice, 0, wxALL, 0);
  m_mainSizer->Add(m_portSizer, 0, kCentreV, 0);
}

void CQorvikOutputDeviceConnection::BuildAddress() {
  m_addressSizer = new wxBoxSizer(wxVERTICAL);
  m_addressGrid = Grid(3, 0);
  // Column 0 is the only one that may grow, so any spare width goes to it. The grid itself is
  // added without wxEXPAND and so normally stays at its minimum width.
  m_addressGrid->AddGrowableCol(0, 0);
  m_addressCtrl = new CIPCtrl(this, 1016, wxDefaultPosition, wxSize(400, -1), wxTAB_TRAVERSAL, "CIPCtrl");
  m_addressGrid->Add(m_addressCtrl, 0, kCentreV | wxBOTTOM, 5);
  m_connectSizer = new wxBoxSizer(wxVERTICAL);
  m_connectingLabel = Caption(this, 1017, "Connecting...");
  m_connectSizer->Add(m_connectingLabel, 0, kCentreV, 0);
  m_connectButton = FlatButton(this, 1018, "Connect", "Connect");
  m_connectSizer->Add(m_connectButton, 0, wxTOP, 9);
  m_addressGrid->Add(m_connectSizer, 0, wxALIGN_CENTER | wxBOTTOM | wxLEFT, 5);
  // Fills the third cell so that the row is complete. With its border of 5 on both sides the 1
  // pixel spacer takes up 11 pixels.
  m_addressGrid->Add(1, 1, 0, wxALIGN_CENTER | wxALL, 5);
  m_addressSizer->Add(m_addressGrid, 0, kCentreV, 0);
  m_exportPathSizer = new wxBoxSizer(wxVERTICAL);
  m_exportPathLabel = Caption(this, 1019, "File export path");
  m_exportPathSizer->Add(m_exportPathLabel, 0, kExpandCentreV | wxTOP | wxBOTTOM, 5);
  // wxST_NO_AUTORESIZE keeps the label 200 pixels wide when its text changes; without it a long
  // path would resize the control.
  m_exportPathText = Caption(this, 1020, "c:programs fileVarnock...", wxSize(200, -1), wxST_NO_AUTORESIZE);
  m_exportPathSizer->Add(m_exportPathText, 0, kCentreV | wxBOTTOM, 5);
  m_addressSizer->Add(m_exportPathSizer, 1, wxEXPAND, 0);
  m_mainSizer->Add(m_addressSizer, 0, kExpandCentreV, 0);
}

void CQorvikOutputDeviceConnection::BuildExportSettings() {
  m_exportSettingsSizer = new wxBoxSizer(wxVERTICAL);
  m_exportSettingsSizer->Add(0, 3, 0, wxEXPAND, 0);
  m_useDeviceLinkedProfilesCheck = Check(this, 1021, "Use Device linked profiles", true);
  m_exportSettingsSizer->Add(m_useDeviceLinkedProfilesCheck, 0, kCentreV | wxBOTTOM, 15);
  // Creates m_exportTargetSizer but does not attach it, so the Add below must follow this call.
  // Calling it at this point also puts its controls between the checkbox and the profile choices
  // in the tab order.
  BuildExportTarget();
  m_exportSettingsSizer->Add(m_exportTargetSizer, 0, kExpandCentreV, 0);
  m_deviceLinkProfileLabel = Caption(this, 1035, "Device Linked Profiles");
  m_exportSettingsSizer->Add(m_deviceLinkProfileLabel, 0, kCentreV | wxBOTTOM, 5);
  m_deviceLinkProfileChoice = Choice(this, 1036, 280, "Device link profile");
  m_exportSettingsSizer->Add(m_deviceLinkProfileChoice, 0, wxBOTTOM, 16);
  m_printerProfileLabel = Caption(this, 1037, "Profile");
  m_exportSettingsSizer->Add(m_printerProfileLabel, 0, kCentreV | wxBOTTOM, 5);
  m_printerProfileChoice = Choice(this, 1038, 280, "Printer profile");
  m_exportSettingsSizer->Add(m_printerProfileChoice, 0, kCentreV | wxBOTTOM, 15);

  m_compressionGrid = Grid(3, 0);
  m_compressionLabel = Caption(this, 1039, "Compression");
  m_compressionGrid->Add(m_compressionLabel, 0, kCentreV | wxBOTTOM, 20);
  m_resolutionLabel = Caption(this, 1040, "Resolution");
  m_resolutionLabel->Wrap(0);
  m_compressionGrid->Add(m_resolutionLabel, 0, kCentreV | wxBOTTOM, 20);
  // Empty third cell of the heading row. Without it the compression choice would land beside the
  // headings, and each control below would sit under the wrong one.
  m_compressionGrid->Add(20, 0, 0, kCentreV, 0);
  m_compressionChoice = Choice(this, 1041, 200, "Compression");
  m_compressionGrid->Add(m_compressionChoice, 0, kCentreV | wxTOP | wxRIGHT, 5);
  // Created in two steps: the object exists first and its window only after Create, so calls that
  // need the window must come later.
  m_resolutionSpin = new wxSpinCtrlDbl();
  m_resolutionSpin->Create(this, 1042, "0", wxDefaultPosition, wxSize(70, 20), wxSP_ARROW_KEYS, 0, 100, 0, 0.1, -1,
                           "wxSpinCtrlDbl");
  m_compressionGrid->Add(m_resolutionSpin, 0, kCentreV | wxLEFT | wxRIGHT, 5);
  m_resolutionUnitLabel = Caption(this, 1043, "dpi", wxSize(60, -1));
  m_compressionGrid->Add(m_resolutionUnitLabel, 0, kCentreV, 0);
  m_exportSettingsSizer->Add(m_compressionGrid, 0, kCentreV | wxBOTTOM, 18);

  m_visualCorrectionLabel = Caption(this, 1044, "Visual_Correction");
  m_exportSettingsSizer->Add(m_visualCorrectionLabel, 0, kCentreV | wxRIGHT, 5);
  m_visualCorrectionChoice = Choice(this, 1045, 280, "Visual Correction");
  m_exportSettingsSizer->Add(m_visualCorrectionChoice, 0, kCentreV | wxTOP | wxBOTTOM | wxRIGHT, 5);
  m_keepInputResolutionCheck = Check(this, 1046, "Keep input resolution for bitmap images", true);
  m_exportSettingsSizer->Add(m_keepInputResolutionCheck, 0, kCentreV | wxTOP, 15);
  m_mainSizer->Add(m_exportSettingsSizer, 0, kExpandCentreV, 0);
}

// Stacks three blocks, the export folder, the share credentials and the file naming, in
// m_exportTargetSizer and leaves it to BuildExportSettings to place the result.
void CQorvikOutputDeviceConnection::BuildExportTarget() {
  m_exportTargetSizer = new wxBoxSizer(wxVERTICAL);
  m_exportFolderSizer = new wxBoxSizer(wxVERTICAL);
  m_exportFolderLabel = Caption(this, 1022, "File export path");
  m_exportFolderSizer->Add(m_exportFolderLabel, 0, kExpandCentreV, 0);
  m_exportFolderRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_exportFolderText = new wxTextCtrl(this, 1023, wxEmptyString, wxDefaultPosition, wxSize(400, -1));
  m_exportFolderRowSizer->Add(m_exportFolderText, 0, wxALIGN_CENTER | wxRIGHT, 5);
  m_exportFolderSelectButton = FlatButton(this, 1024, "Select...", "File Export Path Selection");
  m_exportFolderRowSizer->Add(m_exportFolderSelectButton, 0, kCentreV | wxALIGN_RIGHT, 0);
  m_exportFolderSizer->Add(m_exportFolderRowSizer, 0, kCentreV | wxTOP | wxBOTTOM, 5);
  m_exportTargetSizer->Add(m_exportFolderSizer, 1, wxEXPAND, 0);

  m_shareCredentialsSizer = new wxBoxSizer(wxVERTICAL);
  m_userNameLabel = Text(this, 1025, "Username (optional)");
  m_shareCredentialsSizer->Add(m_userNameLabel, 0, kExpandCentreV | wxTOP | wxBOTTOM, 5);
  m_userNameText = new wxTextCtrl(this, 1026, wxEmptyString, wxDefaultPosition, wxSize(400, -1));
  // A maximum length of 0 means no limit in wxWidgets, not an empty field.
  m_userNameText->SetMaxLength(0);
  m_shareCredentialsSizer->Add(m_userNameText, 0, kCentreV | wxBOTTOM, 5);
  m_passwordLabelSizer = new wxBoxSizer(wxHORIZONTAL);
  // The fixed width holds the status text in place: 280 pixels plus a right border of 5 put it 285
  // pixels from the start of the row.
  m_passwordLabel = Text(this, 1027, "Password(optional)", wxSize(280, -1));
  m_passwordLabelSizer->Add(m_passwordLabel, 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
  m_shareTestStatusLabel = Text(this, 1028, "Testing...");
  m_passwordLabelSizer->Add(m_shareTestStatusLabel, 0, wxALIGN_CENTER, 0);
  m_shareCredentialsSizer->Add(m_passwordLabelSizer, 0, kExpandCentreV | wxTOP, 5);
  m_passwordRowSizer = new wxBoxSizer(wxHORIZONTAL);
  m_passwordText = new wxTextCtrl(this, 1029, wxEmptyString, wxDefaultPosition, wxSize(400, -1), wxTE_PASSWORD);
  m_passwordText->SetMaxLength(0);
  m_passwordRowSizer->Add(m_passwordText, 0, kCentreV | wxBOTTOM | wxRIGHT, 5);
  m_testShareButton = FlatButton(this, 1030, "Test", "Test");
  m_passwordRowSizer->Add(m_testShareButton, 0, kCentreV | wxALIGN_RIGHT | wxBOTTOM, 5);
  m_shareCredentialsSizer->Add(m_passwordRowSizer, 0, kCentreV, 0);
  m_exportTargetSizer->Add(m_shareCredentialsSizer, 0, kExpandCentreV | wxTOP | wxBOTTOM, 5);

  m_namingSizer = new wxBoxSizer(wxVERTICAL);
  m_namingLabel = Text(this, 1031, "Naming");
  m_namingSizer->Add(m_namingLabel, 0, kCentreV | wxTOP, 2);
  m_namingRowSizer = new wxBoxSizer(wxHORIZONTAL);
  const wxString items[] = {"ComboItem"};
  // The count of 1 must match the length of the items array. The value is empty, so the box starts
  // blank instead of showing the entry, and wxCB_DROPDOWN without a read-only flag lets the user
  // type a name.
  m_namingCombo = new wxComboBox(this, 1032, wxEmptyString, wxDefaultPosition, wxSize(400, -1), 1, items,
                                 wxCB_DROPDOWN);
  m_namingRowSizer->Add(m_namingCombo, 0, wxALIGN_CENTER | wxTOP | wxBOTTOM | wxRIGHT, 5);
  const wxBitmap help = LoadClientToolIcon("PrintModeBitmapsFunc_2.png", wxBITMAP_TYPE_PNG);
  // One loaded image serves for all three bitmap arguments, so the button looks the same whichever
  // of them is drawn.
  m_namingImageButton = GetControlFactory()->CreateImageButton(this, 1033, help, help, help, wxDefaultPosition,
                                                               wxSize(20, 20), wxEmptyString, wxEmptyString);
  // Drawn buttons report no best size of their own: the sizers keep the 20 x 20.
  m_namingImageButton->SetInitialSize(wxSize(20, 20));
  m_namingImageButton->SetBackgroundColour(*wxWHITE);
  m_namingRowSizer->Add(m_namingImageButton, 0, wxALL, 5);
  m_namingSizer->Add(m_namingRowSizer, 0, kCentreV | wxRIGHT, 5);
  m_namingExampleText = Text(this, 1034, wxEmptyString, wxSize(320, -1), 0);
  m_namingSizer->Add(m_namingExampleText, 0, kCentreV, 0);
  m_exportTargetSizer->Add(m_namingSizer, 0, kExpandCentreV | wxTOP, 5);
}

void CQorvikOutputDeviceConnection::BuildDeviceInfo() {
  m_deviceInfoSizer = new wxBoxSizer(wxVERTICAL);
  m_deviceInfoTitle = Text(this, 1047, "Device information");
  m_deviceInfoSizer->Add(m_deviceInfoTitle, 0, kExpandCentreV | wxTOP | wxBOTTOM | wxRIGHT, 5);
  m_deviceInfoLine = Line(this, 1048);
  m_deviceInfoSizer->Add(m_deviceInfoLine, 0, kExpandCentreV | wxBOTTOM | wxRIGHT, 5);
  // Prompt and value share a single label, here and in the version line below, so an update has to
  // set the whole string with its prompt.
  m_deviceStatusLabel = Text(this, 1049, "Device status: ");
  m_deviceInfoSizer->Add(m_deviceStatusLabel, 0, kExpandCentreV | wxBOTTOM | wxRIGHT, 5);
  m_integrationVersionLabel = Text(this, 1050, "Morrand Integration version : --");
  m_deviceInfoSizer->Add(m_integrationVersionLabel, 0, kExpandCentreV | wxBOTTOM | wxRIGHT, 5);
  m_mainSizer->Add(m_deviceInfoSizer, 1, wxEXPAND, 0);
}

void CQorvikOutputDeviceConnection::BuildSpeed() {
  m_speedSizer = new wxBoxSizer(wxVERTICAL);
  m_speedTitleSizer = new wxBoxSizer(wxVERTICAL);
  // The line lies inside the section's own sizer, so it disappears together with the section. Its
  // width comes from wxEXPAND alone, as no size is given.
  m_speedLine = Line(this, wxID_ANY, wxDefaultSize);
  m_speedTitleSizer->Add(m_speedLine, 0, wxEXPAND | wxTOP, 15);
  m_speedTitle = Text(this, 1051, "SPEED");
  m_speedTitleSizer->Add(m_speedTitle, 0, wxTOP, 10);
  m_speedSizer->Add(m_speedTitleSizer, 1, wxEXPAND, 0);
  // Both speed options start unchecked, unlike the two checkboxes in the export settings.
  m_printBidirectionalCheck = Check(this, 1052, "Print Bidirectional", false);
  m_speedSizer->Add(m_printBidirectionalCheck, 0, wxTOP | wxBOTTOM, 5);
  m_ripAndPrintOnTheFlyCheck = Check(this, 1053, "Rip and Print on the fly", false);
  m_speedSizer->Add(m_ripAndPrintOnTheFlyCheck, 0, wxTOP, 10);
  m_mainSizer->Add(m_speedSizer, 1, wxEXPAND, 0);
}

void CQorvikOutputDeviceConnection::BuildDatabase() {
  m_databaseSizer = new wxBoxSizer(wxVERTICAL);
  m_databaseTitle = Text(this, 1054, "Database server");
  m_databaseSizer->Add(m_databaseTitle, 0, wxTOP | wxBOTTOM, 5);
  m_databaseLine = Line(this, wxID_ANY);
  m_databaseSizer->Add(m_databaseLine, 0, wxEXPAND | wxBOTTOM | wxRIGHT, 5);
  // Kept in a local variable because m_databaseSizer owns the grid once it is added below. Its
  // four items form two rows: label and status text, then host field and Test button.
  wxFlexGridSizer* const grid = Grid(2, 0);
  m_databaseHostLabel = Text(this, 1055, "Host name or IP address:", wxSize(280, -1));
  grid->Add(m_databaseHostLabel, 0, wxTOP | wxBOTTOM | wxRIGHT, 5);
  m_databaseTestStatusLabel = Text(this, 1056, "Testing...");
  grid->Add(m_databaseTestStatusLabel, 0, wxTOP, 5);
  m_databaseHostText = Field(this, 1057, 280);
  grid->Add(m_databaseHostText, 0, 0, 0);
  // A plain wxButton rather than a FlatButton: it passes no action string and does not take over
  // as the default button.
  m_testDatabaseButton = new wxButton(this, 1058, "Test");
  grid->Add(m_testDatabaseButton, 0, kCentreV, 0);
  m_databaseSizer->Add(grid, 1, wxEXPAND, 0);
  m_mainSizer->Add(m_databaseSizer, 1, wxEXPAND, 0);
}
